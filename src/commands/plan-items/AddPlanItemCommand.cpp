#include "commands/plan-items/AddPlanItemCommand.h"

#include "commands/plan-items/PlanSideEvents.h"
#include "core/catalogues/VagtType.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/ProjectActivity.h"

#include <type_traits>

template <class Row, class Other, class TimeT>
AddPlanItemCommand<Row, Other, TimeT>::AddPlanItemCommand(RowT* row, const Range<TimeT>& period,
                                                          const ResourceRequirementList& entries,
                                                          OwnerT* owner)
    : AddPlanItemCommand(row, period, EntriesOf(entries), owner)
{
}

template <class Row, class Other, class TimeT>
AddPlanItemCommand<Row, Other, TimeT>::AddPlanItemCommand(RowT* row, const Range<TimeT>& period,
                                                          const std::vector<ResourceRequirement*>& entries,
                                                          OwnerT* owner)
    : Command(PlanKeyOf(row->GetPlanInstance())), row_(row), entries_(entries), period_(period),
      owner_(owner), dirty_(*row)
{
    if constexpr (std::is_same_v<Row, Resource>) dutyTypeId_ = owner ? owner->GetId() : 0;
}

template <class Row, class Other, class TimeT> AddPlanItemCommand<Row, Other, TimeT>::~AddPlanItemCommand()
{
    if (!done_) delete item_;
}

template <class Row, class Other, class TimeT> void AddPlanItemCommand<Row, Other, TimeT>::Enter()
{
    if constexpr (std::is_same_v<Row, Task>) {
        if (owner_) item_->SetProjectActivity(owner_);
    }
    static_cast<void>(row_->Insert(period_.From(), item_).release());
}

template <class Row, class Other, class TimeT> int AddPlanItemCommand<Row, Other, TimeT>::Do()
{
    item_ = new ItemT(row_, period_, entries_);
    if constexpr (std::is_same_v<Row, Resource>) item_->SetDutyTypeId(dutyTypeId_);
    Enter();
    PublishEvent(new typename PlanSideEvents<Row, Other, TimeT>::Add(row_->GetItem(), item_));
    dirty_.Mark();
    done_ = 1;
    return 1;
}

template <class Row, class Other, class TimeT> void AddPlanItemCommand<Row, Other, TimeT>::Undo()
{
    static_cast<void>(row_->Remove(item_->GetPeriod().From()).release());
    PublishEvent(new typename PlanSideEvents<Row, Other, TimeT>::Remove(row_->GetItem(), item_));
    item_->ReleaseProjectActivity();
    done_ = 0;
    dirty_.Restore();
}

template <class Row, class Other, class TimeT> void AddPlanItemCommand<Row, Other, TimeT>::Redo()
{
    Enter();
    done_ = 1;
    dirty_.Mark();
    PublishEvent(new typename PlanSideEvents<Row, Other, TimeT>::Add(row_->GetItem(), item_));
}

template class AddPlanItemCommand<Task, Resource, Time>;
template class AddPlanItemCommand<Task, Resource, TimeSpan>;
template class AddPlanItemCommand<Resource, Task, Time>;
template class AddPlanItemCommand<Resource, Task, TimeSpan>;
