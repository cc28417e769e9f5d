/*
 * Makes an edit of project attributes undoable by writing one of two snapshots back. The change
 * event is published after the values are in the project, so its handlers find the current ones.
 */
#include "dialogs/EditProjectCommand.h"

#include "core/events/EventBus.h"
#include "core/projects/Project.h"
#include "dialogs/ProjectAttribChangedEvent.h"

template <class TimeT>
EditProjectCommand<TimeT>::EditProjectCommand(Project<TimeT>* project, const ProjectAttributes& before)
    : Command(PlanKeyOf(project->GetPlanInstance())), dirty_(*project), project_(project), before_(before)
{
    // Takes the snapshot from the project itself, so the new values must be written before the
    // command is constructed.
    after_.ReadFrom(*project);
}

template <class TimeT> int EditProjectCommand<TimeT>::Do()
{
    PublishEvent(new ProjectAttribChangedEvent(project_));
    dirty_.Mark();
    return 1;
}

template <class TimeT> void EditProjectCommand<TimeT>::Undo()
{
    before_.WriteTo(*project_);
    PublishEvent(new ProjectAttribChangedEvent(project_));
    dirty_.Restore();
}

template <class TimeT> void EditProjectCommand<TimeT>::Redo()
{
    after_.WriteTo(*project_);
    PublishEvent(new ProjectAttribChangedEvent(project_));
    dirty_.Mark();
}

template class EditProjectCommand<Time>;
