#pragma once

#include "graphics/absolute-constraints/ActivityPartCommand.h"

template <class TimeT> class DecisionPoint;

// Appends a new decision point to the activity it names, as one undo step; owns the point while
// undone.
template <class TimeT> class AddDecisionPointCommand : public ActivityPartCommand<DecisionPoint<TimeT>>
{
public:
    explicit AddDecisionPointCommand(DecisionPoint<TimeT>* point);
};

extern template class AddDecisionPointCommand<Time>;
extern template class AddDecisionPointCommand<TimeSpan>;
