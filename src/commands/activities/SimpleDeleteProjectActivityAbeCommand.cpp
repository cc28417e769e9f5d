/*
 * Takes an Abe out of its project and puts it back behind the same neighbour. While done_ is set
 * the command owns the Abe and deletes it on destruction; after Undo the project has it again.
 */
#include "commands/activities/SimpleDeleteProjectActivityAbeCommand.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activities/ProjectActivityEvents.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"

SimpleDeleteProjectActivityAbeCommand::SimpleDeleteProjectActivityAbeCommand(ProjectActivityAbe<Time>* abe)
    : Command(PlanKeyOf(abe->GetProject()->GetPlanInstance())), abe_(abe),
      task_(abe->GetRow() ? abe->GetRow()->GetItem() : nullptr)
{
}

SimpleDeleteProjectActivityAbeCommand::~SimpleDeleteProjectActivityAbeCommand()
{
    if (done_) delete abe_;
}

int SimpleDeleteProjectActivityAbeCommand::Do()
{
    Project<Time>* project = abe_->GetProject();
    // Looked up before the removal, while the Abe still has a place in the list to be found by.
    predecessor_ = project->GetActivities().Before(abe_);
    static_cast<void>(project->RemoveActivity(abe_).release());
    PublishEvent(NewRemovePlanProjectActivityAbeEvent(task_, abe_));
    done_ = 1;
    return 1;
}

void SimpleDeleteProjectActivityAbeCommand::Undo()
{
    abe_->GetProject()->InsertActivityAfter(predecessor_, abe_);
    PublishEvent(NewAddPlanProjectActivityAbeEvent(task_, abe_));
    done_ = 0;
}
