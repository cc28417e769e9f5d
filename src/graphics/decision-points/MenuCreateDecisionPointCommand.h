#pragma once

#include "controls/PopupMenuCommand.h"
#include "core/framework/ModelForward.h"

template <class TimeT> class DecisionPointServer;

// "Create decision point...": shows the bar's points, then records the new point on OK.
template <class TimeT> class MenuCreateDecisionPointCommand : public PopupMenuCommand
{
public:
    MenuCreateDecisionPointCommand(DecisionPointServer<TimeT>* target, int position);
    void Execute() override;

private:
    DecisionPointServer<TimeT>* target_; // not owned
};

extern template class MenuCreateDecisionPointCommand<Time>;
extern template class MenuCreateDecisionPointCommand<TimeSpan>;
