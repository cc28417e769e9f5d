#include "db/plan-items/PlanItemSaving.h"

#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/ProjectActivity.h"
#include "db/framework/PlanTimeConversion.h"
#include "db/plan-items/PlanContentNames.h"
#include "db/plan-items/PlanItemBroker.h"
#include "db/plan-items/SkabelonItemBroker.h"

#include <type_traits>

template <class Row, class Other, class TimeT> unsigned GetItemInfoId(const PlanItem<Row, Other, TimeT>& item)
{
    if constexpr (std::is_same_v<Row, Task>) {
        const ProjectActivity<TimeT>* activity = item.GetProjectActivity();
        return activity ? static_cast<unsigned>(activity->GetId()) : 0u;
    } else {
        return static_cast<unsigned>(item.GetDutyTypeId());
    }
}

template unsigned GetItemInfoId(const PlanItem<Task, Resource, Time>&);
template unsigned GetItemInfoId(const PlanItem<Resource, Task, Time>&);
template unsigned GetItemInfoId(const PlanItem<Task, Resource, TimeSpan>&);
template unsigned GetItemInfoId(const PlanItem<Resource, Task, TimeSpan>&);

namespace
{

template <class Record, class Row, class Other, class TimeT>
void FillItem(Record& record, const PlanItem<Row, Other, TimeT>& item)
{
    record.id = static_cast<unsigned>(item.GetId());
    const Row* owner = item.GetRow()->GetItem();
    record.owner = owner ? static_cast<unsigned>(owner->GetId()) : 0u;
    const Range<TimeT> period = item.GetPeriod();
    record.fra = ToTimestamp(period.From());
    record.til = ToTimestamp(period.To());
    record.info = GetItemInfoId(item);
}

template <class Broker, class Row, class Other, class TimeT>
void SaveItems(Broker& broker, PlanSchema<Row, Other, TimeT>& schema, unsigned& counter)
{
    for (PlanSchemaRow<Row, Other, TimeT>* row : schema) {
        if (!row->IsDirty()) continue;
        for (const auto& entry : *row) {
            PlanItem<Row, Other, TimeT>* item = entry.second.get();
            if (item->GetId() == 0) {
                item->SetId(static_cast<int>(++counter));
                FillItem(broker.record, *item);
                broker.InsertThing(&broker.record);
            } else if (item->IsDirty()) {
                FillItem(broker.record, *item);
                broker.UpdateThing(&broker.record);
            }
            item->SetFlag(0);
        }
        row->SetFlag(0);
    }
    schema.SetFlag(0);
}

template <class Row, class Other, class TimeT> void DeleteItems(const IdList& ids)
{
    const IdList copy = ids;
    for (int id : copy) {
        PlanItemBroker<Row, Other, TimeT> broker(PlanItemTable<Row, TimeT>());
        broker.record.id = static_cast<unsigned>(id);
        broker.DeleteThing(&broker.record);
    }
}

} // namespace

void SavePlanActivities(PlanSchema<Task, Resource, Time>& schema, unsigned& counter)
{
    PlanItemBroker<Task, Resource, Time> broker("PlanActivity");
    SaveItems(broker, schema, counter);
}

void SavePlanDuties(PlanSchema<Resource, Task, Time>& schema, unsigned& counter)
{
    PlanItemBroker<Resource, Task, Time> broker("PlanDuty");
    SaveItems(broker, schema, counter);
}

void SaveTemplateActivities(int templateId, PlanSchema<Task, Resource, TimeSpan>& schema, unsigned& counter)
{
    SkabelonItemBroker<Task, Resource, TimeSpan> broker("TemplateActivity", templateId, &schema);
    SaveItems(broker, schema, counter);
}

void SaveTemplateDuties(int templateId, PlanSchema<Resource, Task, TimeSpan>& schema, unsigned& counter)
{
    SkabelonItemBroker<Resource, Task, TimeSpan> broker("TemplateDuty", templateId, &schema);
    SaveItems(broker, schema, counter);
}

void DeleteRemovedPlanItems(Plan<Time>& plan)
{
    DeleteItems<Task, Resource, Time>(plan.GetDeletedActivityIds());
    DeleteItems<Resource, Task, Time>(plan.GetDeletedDutyIds());
}

void DeleteRemovedTemplateItems(Plan<TimeSpan>& plan)
{
    DeleteItems<Task, Resource, TimeSpan>(plan.GetDeletedActivityIds());
    DeleteItems<Resource, Task, TimeSpan>(plan.GetDeletedDutyIds());
}
