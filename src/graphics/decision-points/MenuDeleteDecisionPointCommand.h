#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class DecisionPoint;

// "Remove decisionPoint": removes the point as one undo step, without asking.
template <class TimeT> class MenuDeleteDecisionPointCommand : public PopupMenuCommand
{
public:
    MenuDeleteDecisionPointCommand(DecisionPoint<TimeT>* point, int position);
    void Execute() override;

private:
    DecisionPoint<TimeT>* point_; // not owned
};

extern template class MenuDeleteDecisionPointCommand<Time>;
extern template class MenuDeleteDecisionPointCommand<TimeSpan>;
