#pragma once

#include "graphics/decision-points/EditDecisionPointDialog.h"

// The decision point dialog of a plan's activities.
class PlanEditDecisionPointDialog : public EditDecisionPointDialog<Time>
{
public:
    using EditDecisionPointDialog<Time>::EditDecisionPointDialog;

protected:
    void OnHelp() { ShowHelp(); }
    DECLARE_MESSAGE_MAP()
};

// 1 when the dialog closed with OK and the scratch point holds the entered values; edited is the
// live point it stands for, none for a new point.
int RunEditDecisionPointDialog(DecisionPoint<Time>* point, const DecisionPoint<Time>* edited = nullptr);
