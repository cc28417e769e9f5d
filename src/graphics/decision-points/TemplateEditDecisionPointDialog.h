#pragma once

#include "graphics/decision-points/EditDecisionPointDialog.h"

// The decision point dialog of a project template's activities.
class TemplateEditDecisionPointDialog : public EditDecisionPointDialog<TimeSpan>
{
public:
    using EditDecisionPointDialog<TimeSpan>::EditDecisionPointDialog;

protected:
    void OnHelp() { ShowHelp(); }
    DECLARE_MESSAGE_MAP()
};

// 1 when the dialog closed with OK and the scratch point holds the entered values; edited is the
// live point it stands for, none for a new point.
int RunEditDecisionPointDialog(DecisionPoint<TimeSpan>* point,
                               const DecisionPoint<TimeSpan>* edited = nullptr);
