/*
 * Lets the activity choose its own delete by double dispatch: Accept calls the visitor back for
 * the concrete kind, and TakeCommand hands the resulting command to the caller. Both entry points
 * share one template for plan and template activities.
 */
#include "commands/activities/CreateDeleteActivityCommand.h"

#include "commands/activities/DoCreateDeleteProjectActivityCommand.h"
#include "core/projects/ProjectActivity.h"

namespace
{
template <class TimeT> std::unique_ptr<Command> Create(ProjectActivity<TimeT>* activity, int quiet)
{
    DoCreateDeleteProjectActivityCommand<TimeT> create(quiet);
    activity->Accept(create);
    return create.TakeCommand();
}
} // namespace

std::unique_ptr<Command> CreateDeleteActivityCommand(ProjectActivity<Time>* activity, int quiet)
{
    return Create(activity, quiet);
}

std::unique_ptr<Command> CreateDeleteTemplateActivityCommand(ProjectActivity<TimeSpan>* activity, int quiet)
{
    return Create(activity, quiet);
}
