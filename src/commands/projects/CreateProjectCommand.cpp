/*
 * Appends a project to a list and removes it again on undo, with an event for each direction. The
 * project belongs to the list while done_ is 1 and to the command while it is 0.
 */
#include "commands/projects/CreateProjectCommand.h"

#include "commands/projects/DeleteProjectEvent.h"
#include "core/events/CreateProjectEvent.h"
#include "core/events/EventBus.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectList.h"

CreateProjectCommand::CreateProjectCommand(ProjectList<Time>* list, Project<Time>* project)
    : Command(PlanKeyOf(project->GetPlanInstance())), dirty_(*list), list_(list), project_(project)
{
}

CreateProjectCommand::~CreateProjectCommand()
{
    if (!done_) delete project_;
}

int CreateProjectCommand::Do()
{
    list_->Append(project_);
    PublishEvent(new CreateProjectEvent(project_));
    dirty_.Mark();
    done_ = 1;
    return 1;
}

void CreateProjectCommand::Undo()
{
    // Released, not destroyed: the event below and a later Redo need the same object.
    static_cast<void>(list_->Remove(project_).release());
    dirty_.Restore();
    done_ = 0;
    PublishEvent(new DeleteProjectEvent(project_));
}
