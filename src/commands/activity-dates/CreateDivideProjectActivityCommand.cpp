/*
 * Picks the divide command by double dispatch: the constructor calls Accept, which calls back the
 * visit method for the activity's kind, so the result is ready once construction ends.
 */
#include "commands/activity-dates/CreateDivideProjectActivityCommand.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activity-dates/DivideProjectActivityAbeCommand.h"
#include "commands/activity-dates/DivideProjectActivityCommand.h"
#include "core/projects/ProjectActivity.h"

template <class TimeT>
CreateDivideProjectActivityCommand<TimeT>::CreateDivideProjectActivityCommand(
    ProjectActivity<TimeT>* activity, SharedDividedActivities<TimeT> together)
    : together_(std::move(together))
{
    // together_ must be set by now, since the visits pass it on; a kind with no visit here leaves
    // result_ null.
    activity->Accept(*this);
}

template <class TimeT>
int CreateDivideProjectActivityCommand<TimeT>::VisitProjectActivity(ProjectActivity<TimeT>& activity)
{
    result_ = std::make_unique<DivideProjectActivityCommand<TimeT>>(&activity, together_);
    return 1;
}

template <class TimeT> int CreateDivideProjectActivityCommand<TimeT>::VisitAbe(ProjectActivityAbe<TimeT>& abe)
{
    result_ = std::make_unique<DivideProjectActivityAbeCommand<TimeT>>(&abe, together_);
    return 1;
}

template class CreateDivideProjectActivityCommand<Time>;
