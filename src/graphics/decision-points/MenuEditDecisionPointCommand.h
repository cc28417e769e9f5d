#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class DecisionPoint;

// "Edit decisionPoint...": edits a copy of the point in the dialog and records the change on OK.
template <class TimeT> class MenuEditDecisionPointCommand : public PopupMenuCommand
{
public:
    MenuEditDecisionPointCommand(DecisionPoint<TimeT>* point, int position);
    void Execute() override;

private:
    DecisionPoint<TimeT>* point_; // not owned
};

extern template class MenuEditDecisionPointCommand<Time>;
extern template class MenuEditDecisionPointCommand<TimeSpan>;
