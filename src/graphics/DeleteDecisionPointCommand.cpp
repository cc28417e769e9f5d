/*
 * Sets up the removal of a decision point from two opposite functions, detach for doing and attach
 * for undoing.
 */
#include "graphics/DeleteDecisionPointCommand.h"

#include "core/DecisionPoint.h"
#include "graphics/DecisionPointEvents.h"

template <class TimeT>
DeleteDecisionPointCommand<TimeT>::DeleteDecisionPointCommand(DecisionPoint<TimeT>* point)
    : ActivityPartCommand<DecisionPoint<TimeT>>(point, &DetachDecisionPoint<TimeT>,
                                                &AttachDecisionPoint<TimeT>, false)
{
}

// These pair with the extern template lines in the header, which keep other files from
// instantiating the class.
template class DeleteDecisionPointCommand<Time>;
template class DeleteDecisionPointCommand<TimeSpan>;
