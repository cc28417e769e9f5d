/*
 * Splits an activity by handing its later bars and its outgoing constraints to a new one. The
 * constructor only prepares: it builds the second activity, picks the bars to move and lists the
 * constraint steps, while the first activity keeps its bars. Enter serves both Do and Redo and
 * adds the new activity to the project before it gives it bars and constraints. Undo runs these
 * stages backwards.
 */
#include "commands/activity-dates/SplitProjectActivityCommand.h"

#include "commands/activities/ProjectActivityEvents.h"
#include "commands/activity-dates/ActivityDays.h"
#include "commands/projects/CreateConstraintCommand.h"
#include "commands/projects/DeleteConstraintCommand.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"

template <class TimeT>
SplitProjectActivityCommand<TimeT>::SplitProjectActivityCommand(ProjectActivity<TimeT>* activity,
                                                                const Day<TimeT>& day)
    : Command(PlanKeyOf(activity->GetPlanInstance())),
      owner_(activity->GetRow() ? activity->GetRow()->GetItem() : nullptr), first_(activity)
{
    auto second = ProjectActivity<TimeT>::ProjectActivityWithRequirements(activity->GetProject(),
                                                                          activity->RequirementsRef());
    second->TitleRef().Assign(activity->TitleRef());
    second->SiteRef().Assign(activity->SiteRef());
    second_ = second.release();
    // Only the start of a bar decides. With the cut at the start of day 12, a bar that begins late
    // on day 11 and ends on day 12 stays with the first part, and one that begins exactly at the
    // cut moves.
    const TimeT cut = activity_days::StartOf(day);
    for (const auto& entry : activity->PlanItemsRef())
        if (!(entry.second->GetPeriod().From() < cut))
            moved_.push_back(std::make_unique<PlanItemDirtyHandler<Task, Resource, TimeT>>(entry.second));
    for (RelativeConstraint<TimeT>* constraint : activity->OutgoingRef()) {
        steps_.Add(std::make_unique<DeleteConstraintCommand<TimeT>>(constraint));
        steps_.Add(std::make_unique<CreateConstraintCommand<TimeT>>(
            second_, constraint->GetRhs(), constraint->GetEarliest(), constraint->GetLatest()));
    }
    steps_.Add(std::make_unique<CreateConstraintCommand<TimeT>>(first_, second_, 0, 0));
    firstDirty_ = std::make_unique<DirtyHandler>(*first_);
    secondDirty_ = std::make_unique<DirtyHandler>(*second_);
}

template <class TimeT> SplitProjectActivityCommand<TimeT>::~SplitProjectActivityCommand()
{
    // The handlers and steps were built on the two activities and their bars, so they go before
    // the second activity may be deleted.
    moved_.clear();
    firstDirty_.reset();
    secondDirty_.reset();
    steps_.DeleteForward();
    if (!done_) delete second_;
}

template <class TimeT>
void SplitProjectActivityCommand<TimeT>::MoveItems(ProjectActivity<TimeT>* to, bool mark)
{
    // The old link is released before the new one is set. Enter passes second_ and marks the bars;
    // Undo passes first_ and restores their dirty state.
    for (auto& handler : moved_) {
        handler->GetItem()->ReleaseProjectActivity();
        handler->GetItem()->SetProjectActivity(to);
        if (mark)
            handler->Mark();
        else
            handler->Restore();
    }
}

template <class TimeT> void SplitProjectActivityCommand<TimeT>::Enter(bool redo)
{
    first_->GetProject()->AddActivity(second_);
    MoveItems(second_, true);
    if (redo)
        static_cast<void>(steps_.RedoAll()); // constraint steps do not refuse
    else
        static_cast<void>(steps_.DoAll()); // constraint steps do not refuse
    PublishEvent(ProjectActivityEvents<TimeT>::Add(owner_, second_));
    firstDirty_->Mark();
    secondDirty_->Mark();
    done_ = 1;
}

template <class TimeT> int SplitProjectActivityCommand<TimeT>::Do()
{
    Enter(false);
    return 1;
}

template <class TimeT> void SplitProjectActivityCommand<TimeT>::Redo()
{
    Enter(true);
}

template <class TimeT> void SplitProjectActivityCommand<TimeT>::Undo()
{
    // The constraints and then the bars leave the second activity before the project lets it go.
    // The release below keeps the object alive, as the command owns it until a redo.
    steps_.UndoAll();
    MoveItems(first_, false);
    static_cast<void>(first_->GetProject()->RemoveActivity(second_).release());
    PublishEvent(ProjectActivityEvents<TimeT>::Remove(owner_, second_));
    firstDirty_->Restore();
    secondDirty_->Restore();
    done_ = 0;
}

template class SplitProjectActivityCommand<Time>;
template class SplitProjectActivityCommand<TimeSpan>;
