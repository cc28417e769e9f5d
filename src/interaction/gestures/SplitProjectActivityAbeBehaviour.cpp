/*
 * Creates the split command for the Abe given at construction; the caller receives a new command
 * with each call.
 */
#include "interaction/gestures/SplitProjectActivityAbeBehaviour.h"

#include "commands/activity-dates/SplitProjectActivityAbeCommand.h"

template <class TimeT> Command* SplitProjectActivityAbeBehaviour<TimeT>::CreateCommand(const Day<TimeT>& day)
{
    return new SplitProjectActivityAbeCommand<TimeT>(abe_, day);
}

template class SplitProjectActivityAbeBehaviour<Time>;
template class SplitProjectActivityAbeBehaviour<TimeSpan>;
