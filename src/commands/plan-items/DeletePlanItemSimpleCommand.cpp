/*
 * Takes a plan item off its row and puts the same object back on Undo. done_ tells who owns it:
 * the command while set, the row otherwise. Both directions try the row first and change nothing
 * else when it refuses.
 */
#include "commands/plan-items/DeletePlanItemSimpleCommand.h"

#include "commands/plan-items/PlanSideEvents.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/ProjectActivity.h"

// The activity is remembered here because Do releases the item's own link to it, and Undo needs it
// to file the item again.
template <class Row, class Other, class TimeT>
DeletePlanItemSimpleCommand<Row, Other, TimeT>::DeletePlanItemSimpleCommand(ItemT* item, int quiet)
    : Command(PlanKeyOf(item->GetPlanInstance())), DirtyHandler(*item->GetRow()), item_(item),
      activity_(item->GetProjectActivity()), quiet_(quiet)
{
}

template <class Row, class Other, class TimeT>
DeletePlanItemSimpleCommand<Row, Other, TimeT>::~DeletePlanItemSimpleCommand()
{
    // Once undone, the item belongs to its row again and must outlive the command.
    if (done_) delete item_;
}

template <class Row, class Other, class TimeT> int DeletePlanItemSimpleCommand<Row, Other, TimeT>::Do()
{
    auto* row = item_->GetRow();
    // Only an item its row holds leaves it: the command never takes another's item, nor owns
    // one that is not on the plan.
    if (done_ || !row->Take(item_)) return 0;
    item_->MarkHeld();
    item_->ReleaseProjectActivity();
    // quiet_ silences both this event and the matching one in Undo.
    if (!quiet_) PublishEvent(new typename PlanSideEvents<Row, Other, TimeT>::Remove(row->GetItem(), item_));
    Mark();
    done_ = 1;
    return 1;
}

template <class Row, class Other, class TimeT> void DeletePlanItemSimpleCommand<Row, Other, TimeT>::Undo()
{
    // Relies on the item still naming its row after Do has taken it out.
    auto* row = item_->GetRow();
    // A start taken meanwhile keeps the item with the command, deleted with it.
    if (!done_ || !row->Place(item_->GetPeriod().From(), item_)) return;
    item_->MarkUnheld();
    if (activity_) item_->SetProjectActivity(activity_);
    Restore();
    done_ = 0;
    if (!quiet_) PublishEvent(new typename PlanSideEvents<Row, Other, TimeT>::Add(row->GetItem(), item_));
}

template class DeletePlanItemSimpleCommand<Task, Resource, Time>;
template class DeletePlanItemSimpleCommand<Resource, Task, Time>;
template class DeletePlanItemSimpleCommand<Task, Resource, TimeSpan>;
template class DeletePlanItemSimpleCommand<Resource, Task, TimeSpan>;
