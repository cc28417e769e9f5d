/*
 * Turns an activity's fixed flag over and publishes the change. Undo needs no saved value, since
 * two toggles bring a flag of 0 or 1 back, but this holds only while Do and Undo alternate.
 */
#include "graphics/activity-edits/SetFixedCommand.h"

#include "commands/activities/PlanProjectActivityChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/projects/ProjectActivity.h"

template <class TimeT>
SetFixedCommand<TimeT>::SetFixedCommand(ProjectActivity<TimeT>* activity)
    : Command(PlanKeyOf(activity->GetPlanInstance())), dirty_(*activity), activity_(activity)
{
}

template <class TimeT> void SetFixedCommand<TimeT>::Toggle()
{
    int& fixed = activity_->FixedRef();
    fixed = fixed ? 0 : 1;
    PublishEvent(new PlanProjectActivityChangedEvent(activity_));
}

template <class TimeT> int SetFixedCommand<TimeT>::Do()
{
    Toggle();
    dirty_.Mark();
    return 1;
}

template <class TimeT> void SetFixedCommand<TimeT>::Undo()
{
    Toggle();
    dirty_.Restore();
}

template class SetFixedCommand<Time>;
