/*
 * Runs the decision point dialog of a template activity modally and maps the dialog's help command
 * to its help handler.
 */
#include "graphics/decision-points/TemplateEditDecisionPointDialog.h"

// clang-format off
BEGIN_MESSAGE_MAP(TemplateEditDecisionPointDialog, CDialog)
    ON_COMMAND(TemplateEditDecisionPointDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

int RunEditDecisionPointDialog(DecisionPoint<TimeSpan>* point, const DecisionPoint<TimeSpan>* edited)
{
    return TemplateEditDecisionPointDialog::RunModal<TemplateEditDecisionPointDialog>(point, edited);
}
