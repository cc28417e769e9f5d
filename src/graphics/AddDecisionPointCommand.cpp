/*
 * Supplies the shared activity part command with the attach and detach functions for decision
 * points, for plans (Time) and templates (TimeSpan) alike.
 */
#include "graphics/AddDecisionPointCommand.h"

#include "core/DecisionPoint.h"
#include "graphics/DecisionPointEvents.h"

template <class TimeT>
AddDecisionPointCommand<TimeT>::AddDecisionPointCommand(DecisionPoint<TimeT>* point)
    : ActivityPartCommand<DecisionPoint<TimeT>>(point, &AttachDecisionPoint<TimeT>,
                                                &DetachDecisionPoint<TimeT>, true)
{
}

template class AddDecisionPointCommand<Time>;
template class AddDecisionPointCommand<TimeSpan>;
