/*
 * Three brokers turn stored material rows into records in the lists of activities. Each one does
 * its whole read in its constructor: create the table if it is absent, bind the buffers, run the
 * query; CreateIt then handles one row from those buffers. The two plan readers share the check
 * that leaves out bad rows and the helper that builds the scheduling part of a record. The
 * template reader takes fewer columns and has neither step.
 */
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "db/framework/CreationProtocol.h"
#include "db/framework/LeftOutRows.h"
#include "db/framework/SimpleBuffer.h"
#include "db/framework/StoredValues.h"
#include "db/framework/TimestampConversion.h"
#include "db/projects/GetPlanProjectActivityMaterialsBroker.h"
#include "db/projects/GetPlanProjectMaterialsBroker.h"
#include "db/projects/GetTemplateProjectMaterialsBroker.h"
#include "db/projects/MaterialBounds.h"
#include "db/projects/MaterialTables.h"

#include <cstdint>
#include <memory>
#include <string>

namespace
{
// Sets only the scheduling values. The period reader needs no more, while the reader of one
// activity adds the provider and the texts afterwards.
std::unique_ptr<MaterialRecord> PlanMaterial(int offset, int state, const TIMESTAMP_STRUCT& delivery,
                                             int leadTime)
{
    auto material = std::make_unique<MaterialRecord>();
    material->offset = offset;
    material->state = state;
    Time day;
    material->delivery = day.SetToDateOf(TimestampToTime(delivery));
    material->leadTime = leadTime;
    return material;
}

// A row of a material whose numbers the program does not store is left out, by either reader alike.
bool MaterialLeftOut(std::int64_t activity, int offset, int leadTime, const TIMESTAMP_STRUCT& delivery)
{
    std::string fault = MaterialNumbersFault(offset, leadTime);
    // The date is checked only when both numbers pass, so a row is reported with one fault at
    // most.
    if (fault.empty()) fault = OptionalMomentFault("delivery date", delivery);
    if (fault.empty()) return false;
    ReportLeftOutRow("PlanProjectActivityMaterial", "of activity " + std::to_string(activity), fault);
    return true;
}
} // namespace

GetPlanProjectMaterialsBroker::GetPlanProjectMaterialsBroker(ProjectList<Time>* list, const char* sql)
    : SQLBroker("PlanProjectActivityMaterial"), list_(list)
{
    RunCreation(*this, creating_, CreatePlanMaterialTable);
    // Results are bound by position: the order must match the select list in LoadPlanMaterials. A
    // column added there needs its buffer at the same place here.
    BindResults(&activity_, &project_, &offset_, &state_, &delivery_, &leadTime_);
    Select(sql);
}

int GetPlanProjectMaterialsBroker::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

// Finds the activity by project id and then activity id, and stops at the first match. A row whose
// activity is not in the list adds nothing.
void GetPlanProjectMaterialsBroker::CreateIt()
{
    if (MaterialLeftOut(activity_, offset_, leadTime_, delivery_)) return;
    for (Project<Time>* project : *list_) {
        if (project->GetId() != static_cast<int>(project_)) continue;
        for (ProjectActivity<Time>* activity : project->GetActivities())
            if (activity->GetId() == static_cast<int>(activity_)) {
                activity->MaterialsRef().push_back(PlanMaterial(offset_, state_, delivery_, leadTime_));
                return;
            }
    }
}

GetPlanProjectActivityMaterialsBroker::GetPlanProjectActivityMaterialsBroker(MaterialList* into, int activity,
                                                                             const char* sql)
    : SQLBroker("PlanProjectActivityMaterial"), activity_(activity), into_(into)
{
    RunCreation(*this, creating_, CreatePlanMaterialTable);
    // The order follows the select list in StoredActivityMaterials. The activity id is not among
    // the columns, since the query is already limited to one activity.
    BindResults(&provider_, &externalId_, &title_, &unit_, &amount_, &offset_, &state_, &delivery_,
                &leadTime_);
    Select(sql);
}

int GetPlanProjectActivityMaterialsBroker::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

void GetPlanProjectActivityMaterialsBroker::CreateIt()
{
    // The check runs before a record is built, so a row that is left out never reaches the
    // caller's list.
    if (MaterialLeftOut(activity_, offset_, leadTime_, delivery_)) return;
    auto material = PlanMaterial(offset_, state_, delivery_, leadTime_);
    material->provider = static_cast<int>(provider_);
    material->externalId = SimpleString(externalId_);
    material->title = SimpleString(title_);
    material->unit = SimpleString(unit_);
    material->amount = SimpleString(amount_);
    into_->push_back(std::move(material));
}

GetTemplateProjectMaterialsBroker::GetTemplateProjectMaterialsBroker(Project<TimeSpan>* project,
                                                                     const char* sql)
    : SQLBroker("TemplateProjectActivityMaterial"), project_(project)
{
    RunCreation(*this, creating_, CreateTemplateMaterialTable);
    // The template table has no state, delivery or lead time, so seven columns are bound, in the
    // order of the select list in LoadTemplateProjectMaterials.
    BindResults(&activity_, &provider_, &externalId_, &title_, &unit_, &amount_, &offset_);
    Select(sql);
}

int GetTemplateProjectMaterialsBroker::Error(int code, const char* text)
{
    return creating_ ? 0 : SQLBroker::Error(code, text);
}

void GetTemplateProjectMaterialsBroker::CreateIt()
{
    // Only the given project's activities are searched, by id alone; the query has already limited
    // the rows to that project.
    for (ProjectActivity<TimeSpan>* activity : project_->GetActivities())
        if (activity->GetId() == static_cast<int>(activity_)) {
            auto material = std::make_unique<MaterialRecord>();
            material->provider = static_cast<int>(provider_);
            material->externalId = SimpleString(externalId_);
            material->title = SimpleString(title_);
            material->unit = SimpleString(unit_);
            material->amount = SimpleString(amount_);
            // Offset as stored; a material dropped from a template is not yet ordered.
            material->offset = offset_;
            material->state = 0;
            activity->MaterialsRef().push_back(std::move(material));
            return;
        }
}
