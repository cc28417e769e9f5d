/*
 * Removes an activity from its project and keeps it alive for undo. The constructor collects child
 * deletes for the constraints and, if asked, the plan items; Do and Reapply run them before Remove
 * takes out the activity itself. The done_ flag records who owns the activity and guards against
 * running or undoing twice. Subclasses change the published events through the two virtual
 * factories.
 */
#include "commands/activities/DeleteProjectActivityCommand.h"

#include "commands/activities/ProjectActivityEvents.h"
#include "commands/plan-items/DeletePlanItemCommand.h"
#include "commands/projects/DeleteConstraintCommand.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"

#include <memory>

template <class TimeT>
DeleteProjectActivityCommand<TimeT>::DeleteProjectActivityCommand(ProjectActivity<TimeT>* activity, int quiet)
    : DeleteProjectActivityCommand(activity, quiet, 1)
{
}

// The activity must be in a project, which is dereferenced here. The task is read now and kept for
// the events; it is null if the activity has no row.
template <class TimeT>
DeleteProjectActivityCommand<TimeT>::DeleteProjectActivityCommand(ProjectActivity<TimeT>* activity, int quiet,
                                                                  int withItems)
    : Command(PlanKeyOf(activity->GetProject()->GetPlanInstance())), activity_(activity),
      task_(activity->GetRow() ? activity->GetRow()->GetItem() : nullptr), dirty_(*activity->GetProject()),
      quiet_(quiet)
{
    for (auto* constraint : activity->IncomingRef())
        children_.Add(std::make_unique<DeleteConstraintCommand<TimeT>>(constraint));
    for (auto* constraint : activity->OutgoingRef())
        children_.Add(std::make_unique<DeleteConstraintCommand<TimeT>>(constraint));
    if (withItems)
        for (const auto& entry : activity->PlanItemsRef())
            children_.Add(
                std::make_unique<DeletePlanItemCommand<Task, Resource, TimeT>>(entry.second, quiet));
}

template <class TimeT> DeleteProjectActivityCommand<TimeT>::~DeleteProjectActivityCommand()
{
    // Done by hand because members are destroyed after this body, which would leave the children
    // outliving the activity they were built from.
    children_.DeleteForward();
    if (done_) delete activity_;
}

template <class TimeT> Event* DeleteProjectActivityCommand<TimeT>::NewRemoveEvent()
{
    return ProjectActivityEvents<TimeT>::Remove(task_, activity_);
}

template <class TimeT> Event* DeleteProjectActivityCommand<TimeT>::NewAddEvent()
{
    return ProjectActivityEvents<TimeT>::Add(task_, activity_);
}

template <class TimeT> void DeleteProjectActivityCommand<TimeT>::Remove()
{
    // The release keeps the returned owner from deleting the activity; done_ = 1 below makes the
    // destructor responsible for it.
    static_cast<void>(activity_->GetProject()->RemoveActivity(activity_).release());
    if (!quiet_) PublishEvent(NewRemoveEvent());
    dirty_.Mark();
    done_ = 1;
}

template <class TimeT> int DeleteProjectActivityCommand<TimeT>::Do()
{
    // A bar its row no longer holds refuses the deletion, which then changes nothing.
    if (done_ || !children_.DoAll()) return 0;
    Remove();
    return 1;
}

template <class TimeT> void DeleteProjectActivityCommand<TimeT>::Undo()
{
    if (!done_) return;
    children_.UndoAll();
    activity_->GetProject()->AddActivity(activity_);
    if (!quiet_) PublishEvent(NewAddEvent());
    dirty_.Restore();
    // The project holds the activity again, so the destructor must not delete it.
    done_ = 0;
}

template <class TimeT> void DeleteProjectActivityCommand<TimeT>::Redo()
{
    // Redo has no result to give, so a refusal shows just in done_ staying 0, and a following Undo
    // then does nothing.
    static_cast<void>(Reapply());
}

template <class TimeT> int DeleteProjectActivityCommand<TimeT>::Reapply()
{
    // Already done counts as success here, whereas Do answers 0 in that case.
    if (done_) return 1;
    if (!children_.RedoAll()) return 0;
    Remove();
    return 1;
}

template class DeleteProjectActivityCommand<Time>;
template class DeleteProjectActivityCommand<TimeSpan>;
