/*
 * Menu entry that has the view delete what lies in the selection rectangle.
 */
#include "views/MenuDeleteDutiesCommand.h"

#include "views/IPlanView.h"

// The command id is 3000 plus the offset, so offset 1 gives 3001.
MenuDeleteDutiesCommand::MenuDeleteDutiesCommand(IPlanView* view, const RECT& selection, int offset)
    : PopupMenuCommand(static_cast<UINT>(3000 + offset), "Delete duties"), view_(view), selection_(selection)
{
}

void MenuDeleteDutiesCommand::Execute()
{
    view_->DeleteSelection(selection_);
}
