/*
 * A visitor that turns an activity of unknown kind into its delete command: pass it to Accept,
 * then collect the result with TakeCommand. The quiet flag given at construction is handed on to
 * whichever command is built.
 */
#include "commands/activities/DoCreateDeleteProjectActivityCommand.h"

#include "commands/activities/DeleteProjectActivityAbeCommand.h"
#include "commands/activities/DeleteProjectActivityCommand.h"
#include "commands/activities/ProjectActivityAbe.h"

template <class TimeT>
int DoCreateDeleteProjectActivityCommand<TimeT>::VisitAbe(ProjectActivityAbe<TimeT>& abe)
{
    command_ = std::make_unique<DeleteProjectActivityAbeCommand<TimeT>>(&abe, quiet_);
    return 1;
}

template <class TimeT>
int DoCreateDeleteProjectActivityCommand<TimeT>::VisitProjectActivity(ProjectActivity<TimeT>& activity)
{
    command_ = std::make_unique<DeleteProjectActivityCommand<TimeT>>(&activity, quiet_);
    return 1;
}

template class DoCreateDeleteProjectActivityCommand<Time>;
template class DoCreateDeleteProjectActivityCommand<TimeSpan>;
