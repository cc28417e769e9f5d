/*
 * Enters a new constraint link in the lists of both its nodes, so limits can be followed from
 * either end. The lists hold its raw address, so both nodes must exist first.
 */
#include "interaction/bars/EdgeLimitLink.h"

#include "core/time/Time.h"
#include "core/time/TimeSpan.h"
#include "interaction/bars/EdgeLimitNode.h"

template <class TimeT>
EdgeLimitLink<TimeT>::EdgeLimitLink(WorkingDayEdgeLimits<TimeT>* owner, NodeT* predecessor, NodeT* successor,
                                    RelativeConstraint<TimeT>* constraint)
    : owner_(owner), predecessor_(predecessor), successor_(successor), constraint_(constraint)
{
    predecessor_->SuccessorLinks().push_back(this);
    successor_->PredecessorLinks().push_back(this);
}

template class EdgeLimitLink<Time>;
template class EdgeLimitLink<TimeSpan>;
