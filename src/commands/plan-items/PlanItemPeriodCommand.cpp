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
bool PlanItemPeriodCommand<Row, Other, TimeT>::CanRefileAt(const Range<TimeT>& period) const
{
    // A gesture's limits keep the item clear of its neighbours; a start held by another item, or a
    // period that runs into one (steps of one command that each fit the plan as it was), refuses
    // the step in every build, and the step then changes nothing.
    const auto* row = item_->GetRow();
    return row->IsFreeFor(period.From(), item_) && row->HasRoomFor(period, item_);
}

template <class Row, class Other, class TimeT> void PlanItemPeriodCommand<Row, Other, TimeT>::Unfile()
{
    // An activity keeps its items under their starts too.
    if constexpr (std::is_same_v<Row, Task>)
        if (auto* activity = item_->GetProjectActivity()) activity->RemovePlanItem(item_);
    if (item_->GetRow()->Take(item_)) item_->MarkHeld();
}

template <class Row, class Other, class TimeT> void PlanItemPeriodCommand<Row, Other, TimeT>::Refile()
{
    // CanRefileAt made sure of the start before anything changed.
    if (item_->GetRow()->Place(item_->GetPeriod().From(), item_)) item_->MarkUnheld();
    if constexpr (std::is_same_v<Row, Task>)
        if (auto* activity = item_->GetProjectActivity()) activity->AddPlanItem(item_);
}

template <class Row, class Other, class TimeT> void PlanItemPeriodCommand<Row, Other, TimeT>::PublishMove()
{
    PublishEvent(new typename PlanSideEvents<Row, Other, TimeT>::Move(item_));
}

template <class Row, class Other, class TimeT> int PlanItemPeriodCommand<Row, Other, TimeT>::Do()
{
    const Range<TimeT> period = NewPeriod();
    // An item's requirements cover its period: one without time has nobody to ask for and no
    // place in the counts of its row.
    if (!item_->GetRequirements().IsEmpty() && !(period.From() < period.To())) return 0;
    fromPeriod_ = item_->GetPeriod();
    toPeriod_ = period;
    if (!CanRefileAt(toPeriod_)) return 0;
    for (auto& snapshot : snapshots_)
        snapshot->SaveBefore();
    Unfile();
    // The dropped open pieces belong to the snapshots' saved state.
    for (auto* requirement : item_->GetRequirements())
        static_cast<void>(requirement->RefillOpenAssignments(period));
    Refile();
    for (auto& snapshot : snapshots_)
        snapshot->SaveAfter();
    dirty_->Mark();
    done_ = 1;
    PublishMove();
    return 1;
}

template <class Row, class Other, class TimeT> void PlanItemPeriodCommand<Row, Other, TimeT>::Undo()
{
    if (!done_ || !CanRefileAt(fromPeriod_)) return;
    Unfile();
    for (auto& snapshot : snapshots_)
        snapshot->RestoreBefore();
    Refile();
    dirty_->Restore();
    done_ = 0;
    PublishMove();
}

template <class Row, class Other, class TimeT> void PlanItemPeriodCommand<Row, Other, TimeT>::Redo()
{
    if (done_ || !CanRefileAt(toPeriod_)) return;
    Unfile();
    for (auto& snapshot : snapshots_)
        snapshot->RestoreAfter();
    Refile();
    dirty_->Mark();
    done_ = 1;
    PublishMove();
}

template <class Row, class Other, class TimeT> int PlanItemPeriodCommand<Row, Other, TimeT>::Reapply()
{
    Redo();
    return done_;
}

template class PlanItemPeriodCommand<Task, Resource, Time>;
template class PlanItemPeriodCommand<Resource, Task, Time>;
template class PlanItemPeriodCommand<Task, Resource, TimeSpan>;
template class PlanItemPeriodCommand<Resource, Task, TimeSpan>;
