/*
 * Binds the generic part command to decision points: detaching is the doing and attaching the
 * undoing, so the constructor's choice of those two functions is all it adds.
 */
#include "graphics/decision-points/DeleteDecisionPointCommand.h"

#include "core/projects/DecisionPoint.h"
#include "graphics/decision-points/DecisionPointEvents.h"

template <class TimeT>
DeleteDecisionPointCommand<TimeT>::DeleteDecisionPointCommand(DecisionPoint<TimeT>* point)
    : ActivityPartCommand<DecisionPoint<TimeT>>(point, &DetachDecisionPoint<TimeT>,
                                                &AttachDecisionPoint<TimeT>, false)
{
}

template class DeleteDecisionPointCommand<Time>;
template class DeleteDecisionPointCommand<TimeSpan>;
