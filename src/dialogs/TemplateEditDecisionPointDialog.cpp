/*
 * Hands the point to the dialog's Run and returns its answer unchanged.
 */
#include "dialogs/TemplateEditDecisionPointDialog.h"

int RunTemplateDecisionPointDialog(DecisionPoint<TimeSpan>* point)
{
    return TemplateEditDecisionPointDialog::Run(point);
}
