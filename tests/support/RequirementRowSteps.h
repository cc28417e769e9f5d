#pragma once

#include "DialogScript.h"

#include "dialogs/ProjectActivetyRequirementsDialog.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/SimulatedInput.h"

namespace requirement_steps
{
// A person in an activity's competence requirements dialog: a click on the top row, Remove, then OK.
inline void RemoveTopRowAndApply(ProjectActivetyRequirementsDialog* dialog)
{
    DialogScript::ClickAt(dialog->GetList().GetSafeHwnd(), POINT{5, 3});
    RunPendingMessages();
    DialogScript::Click(dialog->GetSafeHwnd(), ProjectActivetyRequirementsDialog::RemoveId);
    RunPendingMessages();
    DialogScript::Click(dialog->GetSafeHwnd(), IDOK);
    RunPendingMessages();
}
} // namespace requirement_steps
