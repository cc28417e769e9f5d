/*
 * Creates the split command for the activity given at construction; the caller receives a new
 * command with each call.
 */
#include "interaction/gestures/SplitProjectActivityBehaviour.h"

#include "commands/activity-dates/SplitProjectActivityCommand.h"

template <class TimeT> Command* SplitProjectActivityBehaviour<TimeT>::CreateCommand(const Day<TimeT>& day)
{
    return new SplitProjectActivityCommand<TimeT>(activity_, day);
}

template class SplitProjectActivityBehaviour<Time>;
template class SplitProjectActivityBehaviour<TimeSpan>;
