/*
 * Passes the stored selection to the view when the entry runs.
 */
#include "graphics/menus/MenuDeleteAssignmentsCommand.h"

#include "views/planview/IPlanView.h"

// The rectangle is copied, so later changes to the caller's one do not move the selection.
MenuDeleteAssignmentsCommand::MenuDeleteAssignmentsCommand(IPlanView* view, const RECT& selection, int offset)
    : PopupMenuCommand(static_cast<UINT>(3000 + offset), "Delete assignments"), view_(view),
      selection_(selection)
{
}

void MenuDeleteAssignmentsCommand::Execute()
{
    view_->DeleteSelectionAssignments(selection_);
}
