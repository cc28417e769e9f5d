#include "db/plan-items/RequirementSaving.h"

#include "core/catalogues/ResourceRequirement.h"
#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "db/plan-items/PlanContentNames.h"
#include "db/plan-items/RequirementBroker.h"

namespace
{

template <class Row, class Other, class TimeT>
void SaveRequirements(PlanSchema<Row, Other, TimeT>& schema, unsigned& counter)
{
    RequirementBroker<Row, Other, TimeT> broker(RequirementTable<Row, TimeT>());
    auto& record = broker.record;
    for (PlanSchemaRow<Row, Other, TimeT>* row : schema) {
        for (const auto& entry : *row) {
            PlanItem<Row, Other, TimeT>* item = entry.second.get();
            for (Requirement<Row, Other, TimeT>* requirement : item->GetRequirements()) {
                const bool isNew = requirement->GetId() == 0;
                if (isNew) requirement->SetId(static_cast<int>(++counter));
                if (isNew || requirement->IsDirty()) {
                    record.id = static_cast<unsigned>(requirement->GetId());
                    record.owner = static_cast<unsigned>(item->GetId());
                    record.requirement = requirement->GetEntry() ? requirement->GetEntry()->GetId() : 0u;
                    if (isNew)
                        broker.InsertThing(&record);
                    else
                        broker.UpdateThing(&record);
                }
                requirement->SetFlag(0);
            }
        }
    }
}

template <class Row, class Other, class TimeT> void DeleteRequirements(const IdList& ids)
{
    const IdList copy = ids;
    for (int id : copy) {
        RequirementBroker<Row, Other, TimeT> broker(RequirementTable<Row, TimeT>());
        broker.record.id = static_cast<unsigned>(id);
        broker.DeleteThing(&broker.record);
    }
}

} // namespace

void SavePlanActivityRequirements(PlanSchema<Task, Resource, Time>& schema, unsigned& counter)
{
    SaveRequirements(schema, counter);
}

void SavePlanDutyApplications(PlanSchema<Resource, Task, Time>& schema, unsigned& counter)
{
    SaveRequirements(schema, counter);
}

void SaveTemplateActivityRequirements(PlanSchema<Task, Resource, TimeSpan>& schema, unsigned& counter)
{
    SaveRequirements(schema, counter);
}

void SaveTemplateDutyApplications(PlanSchema<Resource, Task, TimeSpan>& schema, unsigned& counter)
{
    SaveRequirements(schema, counter);
}

void DeleteRemovedPlanRequirements(Plan<Time>& plan)
{
    DeleteRequirements<Task, Resource, Time>(plan.GetDeletedActivityRequirementIds());
    DeleteRequirements<Resource, Task, Time>(plan.GetDeletedDutyRequirementIds());
}

void DeleteRemovedTemplateRequirements(Plan<TimeSpan>& plan)
{
    DeleteRequirements<Task, Resource, TimeSpan>(plan.GetDeletedActivityRequirementIds());
    DeleteRequirements<Resource, Task, TimeSpan>(plan.GetDeletedDutyRequirementIds());
}
