/*
 * Supplies the general part command with the attach and detach functions, which change the
 * activity's list and publish the events for markers and bars.
 */
#include "graphics/decision-points/AddDecisionPointCommand.h"

#include "core/projects/DecisionPoint.h"
#include "graphics/decision-points/DecisionPointEvents.h"

template <class TimeT>
AddDecisionPointCommand<TimeT>::AddDecisionPointCommand(DecisionPoint<TimeT>* point)
    : ActivityPartCommand<DecisionPoint<TimeT>>(point, &AttachDecisionPoint<TimeT>,
                                                &DetachDecisionPoint<TimeT>, true)
{
}

template class AddDecisionPointCommand<Time>;
template class AddDecisionPointCommand<TimeSpan>;
