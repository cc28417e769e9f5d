/*
 * Picks the delete step by double dispatch: the constructor sends itself through Accept, and the
 * visit method that answers stores the matching command. The choice is therefore made once
 * construction ends, and TakeCommand then moves the command out.
 */
#include "commands/activities/CreateSimpleDeleteProjectActivityCommand.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activities/SimpleDeleteProjectActivityAbeCommand.h"
#include "commands/activities/SimpleDeleteProjectActivityCommand.h"

CreateSimpleDeleteProjectActivityCommand::CreateSimpleDeleteProjectActivityCommand(
    ProjectActivity<Time>* activity)
{
    activity->Accept(*this);
}

int CreateSimpleDeleteProjectActivityCommand::VisitAbe(ProjectActivityAbe<Time>& abe)
{
    command_ = std::make_unique<SimpleDeleteProjectActivityAbeCommand>(&abe);
    return 1;
}

int CreateSimpleDeleteProjectActivityCommand::VisitProjectActivity(ProjectActivity<Time>& activity)
{
    command_ = std::make_unique<SimpleDeleteProjectActivityCommand>(&activity);
    return 1;
}
