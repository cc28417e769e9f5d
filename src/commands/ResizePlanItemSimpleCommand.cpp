/*
 * Changes the period of a plan item by refilling the open pieces of its requirements, with a
 * snapshot of each requirement taken before and after. The row, and for tasks the project
 * activity, file the item by its start, so each run takes the item out, changes the pieces and
 * files it again. Undo and Redo put back the saved states instead of refilling. The dirty state
 * and the move event follow once the item is back in its row.
 */
#include "commands/ResizePlanItemSimpleCommand.h"

#include "commands/PlanSideEvents.h"
#include "core/EventBus.h"
#include "core/PlanItem.h"
#include "core/PlanSchemaRow.h"
#include "core/ProjectActivity.h"
#include "core/Resource.h"
#include "core/Task.h"

#include <type_traits>

template <class Row, class Other, class TimeT>
ResizePlanItemSimpleCommand<Row, Other, TimeT>::ResizePlanItemSimpleCommand(ItemT* item,
                                                                            const Range<TimeT>& period)
    : Command(PlanKeyOf(item->GetPlanInstance())), item_(item), period_(period),
      dirty_(std::make_unique<DirtyHandler>(*item))
{
    // One snapshot for each requirement; the states themselves are saved in Do.
    for (auto* requirement : item->GetRequirements())
        snapshots_.push_back(std::make_unique<AssignmentSnapshot<Row, Other, TimeT>>(requirement));
}

template <class Row, class Other, class TimeT>
ResizePlanItemSimpleCommand<Row, Other, TimeT>::~ResizePlanItemSimpleCommand()
{
    dirty_.reset();
    snapshots_.clear();
}

template <class Row, class Other, class TimeT>
std::unique_ptr<typename ResizePlanItemSimpleCommand<Row, Other, TimeT>::ItemT>
ResizePlanItemSimpleCommand<Row, Other, TimeT>::Unfile()
{
    // An activity keeps its items under their starts too.
    if constexpr (std::is_same_v<Row, Task>)
        if (auto* activity = item_->GetProjectActivity()) activity->RemovePlanItem(item_);
    // The start is the key, so this must run before the pieces change. The caller holds the item
    // through the returned pointer, which keeps item_ valid while it is in no row.
    return item_->GetRow()->Remove(item_->GetPeriod().From());
}

template <class Row, class Other, class TimeT>
void ResizePlanItemSimpleCommand<Row, Other, TimeT>::Refile(std::unique_ptr<ItemT> item)
{
    if (!item) return;
    // The limits keep the item clear of its neighbours, so no other item is displaced.
    static_cast<void>(item_->GetRow()->Insert(item_->GetPeriod().From(), item.release()).release());
    // Added only after the start has changed, so the activity files the item under the same new
    // start as the row.
    if constexpr (std::is_same_v<Row, Task>)
        if (auto* activity = item_->GetProjectActivity()) activity->AddPlanItem(item_);
}

template <class Row, class Other, class TimeT>
void ResizePlanItemSimpleCommand<Row, Other, TimeT>::PublishMove()
{
    PublishEvent(new typename PlanSideEvents<Row, Other, TimeT>::Move(item_));
}

template <class Row, class Other, class TimeT> int ResizePlanItemSimpleCommand<Row, Other, TimeT>::Do()
{
    // Saved at Do and not at construction, so changes made to the pieces in between belong to the
    // state that Undo brings back.
    for (auto& snapshot : snapshots_)
        snapshot->SaveBefore();
    // An item moved from 08:00 to 09:00 is still filed under 08:00 here; after the refill its
    // start would read 09:00 and the removal would look under the wrong key.
    std::unique_ptr<ItemT> held = Unfile();
    // The dropped open pieces belong to the snapshots' saved state.
    for (auto* requirement : item_->GetRequirements())
        static_cast<void>(requirement->RefillOpenAssignments(period_));
    Refile(std::move(held));
    // The refilled state is kept for Redo, which restores it without computing the pieces again.
    for (auto& snapshot : snapshots_)
        snapshot->SaveAfter();
    dirty_->Mark();
    PublishMove();
    return 1;
}

template <class Row, class Other, class TimeT> void ResizePlanItemSimpleCommand<Row, Other, TimeT>::Undo()
{
    // The item is filed under its new start at this point, so it is taken out before the old
    // pieces return and its start changes back.
    std::unique_ptr<ItemT> held = Unfile();
    for (auto& snapshot : snapshots_)
        snapshot->RestoreBefore();
    Refile(std::move(held));
    dirty_->Restore();
    PublishMove();
}

template <class Row, class Other, class TimeT> void ResizePlanItemSimpleCommand<Row, Other, TimeT>::Redo()
{
    // After an Undo the item is filed under its old start again, so the same order applies as in
    // Do.
    std::unique_ptr<ItemT> held = Unfile();
    for (auto& snapshot : snapshots_)
        snapshot->RestoreAfter();
    Refile(std::move(held));
    dirty_->Mark();
    PublishMove();
}

template class ResizePlanItemSimpleCommand<Task, Resource, Time>;
template class ResizePlanItemSimpleCommand<Resource, Task, Time>;
template class ResizePlanItemSimpleCommand<Task, Resource, TimeSpan>;
template class ResizePlanItemSimpleCommand<Resource, Task, TimeSpan>;
