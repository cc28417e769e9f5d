#include "commands/plan-items/PlanItemPeriodCommand.h"

#include "commands/plan-items/PlanSideEvents.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/ProjectActivity.h"

#include <type_traits>

template <class Row, class Other, class TimeT>
PlanItemPeriodCommand<Row, Other, TimeT>::PlanItemPeriodCommand(ItemT* item)
    : Command(PlanKeyOf(item->GetPlanInstance())), item_(item), dirty_(std::make_unique<DirtyHandler>(*item))
{
    for (auto* requirement : item->GetRequirements())
        snapshots_.push_back(std::make_unique<AssignmentSnapshot<Row, Other, TimeT>>(requirement));
}

template <class Row, class Other, class TimeT>
PlanItemPeriodCommand<Row, Other, TimeT>::~PlanItemPeriodCommand()
{
    dirty_.reset();
    snapshots_.clear();
}

template <class Row, class Other, class TimeT>
std::unique_ptr<typename PlanItemPeriodCommand<Row, Other, TimeT>::ItemT>
PlanItemPeriodCommand<Row, Other, TimeT>::Unfile()
{
    // An activity keeps its items under their starts too.
    if constexpr (std::is_same_v<Row, Task>)
        if (auto* activity = item_->GetProjectActivity()) activity->RemovePlanItem(item_);
    return item_->GetRow()->Remove(item_->GetPeriod().From());
}

template <class Row, class Other, class TimeT>
void PlanItemPeriodCommand<Row, Other, TimeT>::Refile(std::unique_ptr<ItemT> item)
{
    if (!item) return;
    // The limits keep the item clear of its neighbours, so its start is free. Were it not, the
    // item found there stays and this one lives on outside the row, held by this command, rather
    // than either being destroyed.
    static_cast<void>(item_->GetRow()->PutBack(item_->GetPeriod().From(), item.release()));
    if constexpr (std::is_same_v<Row, Task>)
        if (auto* activity = item_->GetProjectActivity()) activity->AddPlanItem(item_);
}

template <class Row, class Other, class TimeT> void PlanItemPeriodCommand<Row, Other, TimeT>::PublishMove()
{
    PublishEvent(new typename PlanSideEvents<Row, Other, TimeT>::Move(item_));
}

template <class Row, class Other, class TimeT> int PlanItemPeriodCommand<Row, Other, TimeT>::Do()
{
    for (auto& snapshot : snapshots_)
        snapshot->SaveBefore();
    const Range<TimeT> period = NewPeriod();
    std::unique_ptr<ItemT> held = Unfile();
    // The dropped open pieces belong to the snapshots' saved state.
    for (auto* requirement : item_->GetRequirements())
        static_cast<void>(requirement->RefillOpenAssignments(period));
    Refile(std::move(held));
    for (auto& snapshot : snapshots_)
        snapshot->SaveAfter();
    dirty_->Mark();
    PublishMove();
    return 1;
}

template <class Row, class Other, class TimeT> void PlanItemPeriodCommand<Row, Other, TimeT>::Undo()
{
    std::unique_ptr<ItemT> held = Unfile();
    for (auto& snapshot : snapshots_)
        snapshot->RestoreBefore();
    Refile(std::move(held));
    dirty_->Restore();
    PublishMove();
}

template <class Row, class Other, class TimeT> void PlanItemPeriodCommand<Row, Other, TimeT>::Redo()
{
    std::unique_ptr<ItemT> held = Unfile();
    for (auto& snapshot : snapshots_)
        snapshot->RestoreAfter();
    Refile(std::move(held));
    dirty_->Mark();
    PublishMove();
}

template class PlanItemPeriodCommand<Task, Resource, Time>;
template class PlanItemPeriodCommand<Resource, Task, Time>;
template class PlanItemPeriodCommand<Task, Resource, TimeSpan>;
template class PlanItemPeriodCommand<Resource, Task, TimeSpan>;
