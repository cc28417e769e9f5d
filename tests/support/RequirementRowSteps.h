#pragma once

#include "DialogScript.h"

#include "dialogs/ProjectActivetyRequirementsDialog.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/SimulatedInput.h"

namespace requirement_steps
{
// A person in an activity's competence requirements dialog: a click on the top row, Remove, then OK.
// With more rows, the top row is removed as often as asked before OK.
inline void RemoveTopRowAndApply(ProjectActivetyRequirementsDialog* dialog, int rows = 1)
{
    for (int row = 0; row < rows; ++row) {
        DialogScript::ClickAt(dialog->GetList().GetSafeHwnd(), POINT{5, 3});
        RunPendingMessages();
        DialogScript::Click(dialog->GetSafeHwnd(), ProjectActivetyRequirementsDialog::RemoveId);
        RunPendingMessages();
    }
    DialogScript::Click(dialog->GetSafeHwnd(), IDOK);
    RunPendingMessages();
}
} // namespace requirement_steps
