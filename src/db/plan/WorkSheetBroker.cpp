#include "db/plan/WorkSheetBroker.h"

#include "core/plan/Plan.h"
#include "core/plan/Resource.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectActivityDecorator.h"
#include "core/projects/ProjectList.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/StoredValues.h"
#include "db/framework/TimestampConversion.h"

#include <string>

WorkSheetBroker::WorkSheetBroker() : ObjectBroker<DBWorkSheet>("WorkSheet")
{
    creating_ = 1;
    Execute("CREATE TABLE WorkSheet (id       INTEGER,activity INTEGER,resource INTEGER,fra      "
            "DATETIME,til      "
            "DATETIME,duration INTEGER)");
    Execute("CREATE UNIQUE INDEX WorkSheetId ON WorkSheet (id)");
    Execute("CREATE UNIQUE INDEX WorkSheetActivity ON WorkSheet (activity,fra,id)");
    Execute("CREATE UNIQUE INDEX WorkSheetResource ON WorkSheet (resource,fra,id)");
    creating_ = 0;
    BindMember("id", &DBWorkSheet::id, 1);
    BindMember("activity", &DBWorkSheet::activity);
    BindMember("resource", &DBWorkSheet::resource);
    BindMember("fra", &DBWorkSheet::fra);
    BindMember("til", &DBWorkSheet::til);
    BindMember("duration", &DBWorkSheet::duration);
}

int WorkSheetBroker::Error(int code, const char* text)
{
    return creating_ ? 0 : ObjectBroker<DBWorkSheet>::Error(code, text);
}

void WorkSheetBroker::IndexActivities(const ProjectList<Time>& projects)
{
    for (const Project<Time>* project : projects)
        // A sheet belongs to the activity a decorator stands in for, which owns its progress.
        for (ProjectActivity<Time>* activity : project->GetActivities())
            if (activity->GetId() != 0) activities_[activity->GetId()] = Undecorated(activity);
}

namespace
{
void IndexTree(const ptrlist<Resource>& resources, std::map<int, Resource*>& index)
{
    for (Resource* resource : resources)
        if (resource->GetId() != 0) index[resource->GetId()] = resource;
}
} // namespace

void WorkSheetBroker::IndexResources(const Plan<Time>& plan)
{
    IndexTree(plan.GetDutySchema().GetStructure(), resources_);
}

void WorkSheetBroker::LoadInto(const Plan<Time>& plan, const ProjectList<Time>& projects,
                               const char* condition, WorkSheetList& list)
{
    IndexActivities(projects);
    IndexResources(plan);
    target_ = &list;
    // The order of the activity and resource indexes, which SQLite walks: every engine lists alike.
    AutoSelect(condition, "fra, id", 0);
    target_ = nullptr;
}

void WorkSheetBroker::OnRow(DBWorkSheet* row)
{
    if (!row || !target_) return;
    // A sheet without an id of its own would be stored again as a new one.
    if (LeftOut("WorkSheet", FetchedInteger(0), IdFault(FetchedInteger(0))) || !read_.insert(row->id).second)
        return;
    Range<Time> period;
    std::string fault = ReadStoredPeriod(row->fra, row->til, period, true);
    if (fault.empty()) fault = DurationFault(row->duration);
    if (LeftOut("WorkSheet", row->id, fault)) return;
    // Activity 0 stands for hours not spent on an activity. A sheet of an activity or an employee
    // that is not part of the open plan belongs to another plan: it is not loaded, and nothing is
    // wrong with it.
    ProjectActivity<Time>* activity = nullptr;
    if (row->activity != 0) {
        auto found = activities_.find(row->activity);
        if (found == activities_.end()) return;
        activity = found->second;
    }
    auto resource = resources_.find(row->resource);
    if (resource == resources_.end()) return;
    target_->push_back(std::make_unique<WorkSheet>(activity, resource->second, row->id, period.From(),
                                                   period.To(), TimeSpan(0, 0, row->duration, 0)));
}

std::string WorkSheetBroker::DurationFault(std::int64_t minutes)
{
    return NumberFault("duration in minutes", minutes, 0, LargestMinutes);
}
