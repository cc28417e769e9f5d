/*
 * Runs the collected requirement changes of one activity as a single command. Do, Undo and Redo
 * keep one order: first the children, then the activity's changed mark, then the event, so that
 * subscribers find the finished state.
 */
#include "dialogs/ProjectActivityRequirementCommand.h"

#include "commands/activities/ProjectActivityChangedEvents.h"
#include "core/projects/ProjectActivity.h"

template <class TimeT>
ProjectActivityRequirementCommand<TimeT>::ProjectActivityRequirementCommand(ProjectActivity<TimeT>* activity)
    : Command(PlanKeyOf(activity->GetPlanInstance())), dirty_(*activity), activity_(activity)
{
}

template <class TimeT> int ProjectActivityRequirementCommand<TimeT>::Do()
{
    // Its children, the requirement changes of the dialog, do not refuse.
    static_cast<void>(children_.DoAll());
    dirty_.Mark();
    PublishProjectActivityChanged(activity_);
    return 1;
}

template <class TimeT> void ProjectActivityRequirementCommand<TimeT>::Undo()
{
    children_.UndoAll();
    dirty_.Restore();
    PublishProjectActivityChanged(activity_);
}

template <class TimeT> void ProjectActivityRequirementCommand<TimeT>::Redo()
{
    static_cast<void>(children_.RedoAll());
    dirty_.Mark();
    PublishProjectActivityChanged(activity_);
}

// The member definitions are in this source only, so both instantiations promised by the header's
// extern declarations are made here.
template class ProjectActivityRequirementCommand<Time>;
template class ProjectActivityRequirementCommand<TimeSpan>;
