/*
 * Deletes a project by first running one deletion command per activity and then taking the project
 * out of the list. Undo goes the other way: the project returns to the list before its activities
 * are restored. Do and Reapply both end in Remove, but reach it through DoAll and RedoAll.
 */
#include "commands/projects/DeleteProjectCommand.h"

#include "commands/activities/CreateSimpleDeleteProjectActivityCommand.h"
#include "commands/projects/DeleteProjectEvent.h"
#include "core/events/CreateProjectEvent.h"
#include "core/events/EventBus.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"

DeleteProjectCommand::DeleteProjectCommand(ProjectList<Time>* list, Project<Time>* project)
    : Command(PlanKeyOf(project->GetPlanInstance())), dirty_(*list), list_(list), project_(project)
{
    for (auto* activity : project->GetActivities()) {
        CreateSimpleDeleteProjectActivityCommand visitor(activity);
        if (auto command = visitor.TakeCommand()) children_.Add(std::move(command));
    }
}

DeleteProjectCommand::~DeleteProjectCommand()
{
    // The children go first, while the project whose activities they were built from still exists.
    children_.DeleteForward();
    if (done_) delete project_;
}

void DeleteProjectCommand::Remove()
{
    // Must be read before the removal, and is read anew on each redo; in a list A, B, C, deleting
    // B notes A.
    predecessor_ = list_->Before(project_);
    static_cast<void>(list_->Remove(project_).release());
    dirty_.Mark();
    PublishEvent(new DeleteProjectEvent(project_));
    done_ = 1;
}

int DeleteProjectCommand::Do()
{
    // An activity whose deletion refuses refuses the whole project's, which then changes nothing.
    if (done_ || !children_.DoAll()) return 0;
    Remove();
    return 1;
}

void DeleteProjectCommand::Undo()
{
    if (!done_) return;
    list_->InsertAfter(predecessor_, project_);
    children_.UndoAll();
    dirty_.Restore();
    done_ = 0;
    PublishEvent(new CreateProjectEvent(project_));
}

void DeleteProjectCommand::Redo()
{
    static_cast<void>(Reapply());
}

int DeleteProjectCommand::Reapply()
{
    if (done_) return 1;
    if (!children_.RedoAll()) return 0;
    Remove();
    return 1;
}
