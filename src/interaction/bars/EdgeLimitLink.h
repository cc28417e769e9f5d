#pragma once

#include "core/framework/ModelForward.h"

template <class TimeT> class EdgeLimitNode;
template <class TimeT> class RelativeConstraint;
template <class TimeT> class WorkingDayEdgeLimits;

// One relative constraint between two activities of the edge-limit graph. It enters itself in
// the successor links of its predecessor node and in the predecessor links of its successor node.
template <class TimeT> class EdgeLimitLink
{
public:
    using NodeT = EdgeLimitNode<TimeT>;

    EdgeLimitLink(WorkingDayEdgeLimits<TimeT>* owner, NodeT* predecessor, NodeT* successor,
                  RelativeConstraint<TimeT>* constraint);
    EdgeLimitLink(const EdgeLimitLink&) = delete;
    EdgeLimitLink& operator=(const EdgeLimitLink&) = delete;

    WorkingDayEdgeLimits<TimeT>* GetOwner() const { return owner_; }
    NodeT* GetPredecessor() const { return predecessor_; }
    NodeT* GetSuccessor() const { return successor_; }
    RelativeConstraint<TimeT>* GetConstraint() const { return constraint_; }
    // The node at the far end seen from the given one.
    NodeT* Other(const NodeT* from) const { return from == predecessor_ ? successor_ : predecessor_; }
    int IsVisited() const { return visited_; }
    void SetVisited(int visited) { visited_ = visited; }

private:
    WorkingDayEdgeLimits<TimeT>* owner_;
    NodeT* predecessor_;
    NodeT* successor_;
    RelativeConstraint<TimeT>* constraint_;
    int visited_ = 0;
};

extern template class EdgeLimitLink<Time>;
extern template class EdgeLimitLink<TimeSpan>;
