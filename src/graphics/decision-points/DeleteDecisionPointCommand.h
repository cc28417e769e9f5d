#pragma once

#include "graphics/absolute-constraints/ActivityPartCommand.h"

template <class TimeT> class DecisionPoint;

// Takes a decision point off its activity as one undo step; owns the point while done, and an
// undo puts it back at the end of the activity's list.
template <class TimeT> class DeleteDecisionPointCommand : public ActivityPartCommand<DecisionPoint<TimeT>>
{
public:
    explicit DeleteDecisionPointCommand(DecisionPoint<TimeT>* point);
};

extern template class DeleteDecisionPointCommand<Time>;
extern template class DeleteDecisionPointCommand<TimeSpan>;
