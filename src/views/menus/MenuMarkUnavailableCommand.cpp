/*
 * Passes the stored selection to the view, which does the marking.
 */
#include "views/menus/MenuMarkUnavailableCommand.h"

#include "views/planview/IPlanView.h"

// The caller's offset sets the id: offset 6 gives 3006.
MenuMarkUnavailableCommand::MenuMarkUnavailableCommand(IPlanView* view, const RECT& selection, int offset)
    : PopupMenuCommand(static_cast<UINT>(3000 + offset), "Mark unavailable"), view_(view),
      selection_(selection)
{
}

void MenuMarkUnavailableCommand::Execute()
{
    view_->MarkSelectionIndisposible(selection_);
}
