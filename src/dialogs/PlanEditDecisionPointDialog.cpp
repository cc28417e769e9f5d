/*
 * Passes the decision point to the dialog's Run and returns its answer.
 */
#include "dialogs/PlanEditDecisionPointDialog.h"

int RunPlanDecisionPointDialog(DecisionPoint<Time>* point)
{
    return PlanEditDecisionPointDialog::Run(point);
}
