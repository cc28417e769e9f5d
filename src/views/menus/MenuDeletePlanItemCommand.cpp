/*
 * Passes the stored selection to the view, which does the deleting.
 */
#include "views/menus/MenuDeletePlanItemCommand.h"

#include "views/planview/IPlanView.h"

// The caller's offset sets the id: offset 5 gives 3005.
MenuDeletePlanItemCommand::MenuDeletePlanItemCommand(IPlanView* view, const RECT& selection, int offset)
    : PopupMenuCommand(static_cast<UINT>(3000 + offset), "Delete duties"), view_(view), selection_(selection)
{
}

void MenuDeletePlanItemCommand::Execute()
{
    view_->DeleteSelection(selection_);
}
