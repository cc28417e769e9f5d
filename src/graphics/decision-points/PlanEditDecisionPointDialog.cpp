/*
 * Connects the Help button to the shared dialog code and offers the plan's dialog as a plain
 * function for the Time side.
 */
#include "graphics/decision-points/PlanEditDecisionPointDialog.h"

// clang-format off
BEGIN_MESSAGE_MAP(PlanEditDecisionPointDialog, CDialog)
    ON_COMMAND(PlanEditDecisionPointDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

int RunEditDecisionPointDialog(DecisionPoint<Time>* point, const DecisionPoint<Time>* edited)
{
    return PlanEditDecisionPointDialog::RunModal<PlanEditDecisionPointDialog>(point, edited);
}
