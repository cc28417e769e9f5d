#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class DecisionPointServer;

// Shows or hides the decision points of the bar; the bar's own state, not undone.
template <class TimeT> class MenuToggleShowDecisionPointsCommand : public PopupMenuCommand
{
public:
    MenuToggleShowDecisionPointsCommand(DecisionPointServer<TimeT>* target, int position);
    void Execute() override;

private:
    DecisionPointServer<TimeT>* target_; // not owned
};

extern template class MenuToggleShowDecisionPointsCommand<Time>;
extern template class MenuToggleShowDecisionPointsCommand<TimeSpan>;
