/*
 * Carries out the menu choice by posting an event that names the view; the command id is 3000 plus
 * the offset.
 */
#include "graphics/selection/ClearSelectionCommand.h"

#include "commands/composite/ClearSelectionEvent.h"
#include "views/planview/IPlanView.h"

ClearSelectionCommand::ClearSelectionCommand(IPlanView* view, int offset)
    : PopupMenuCommand(static_cast<UINT>(3000 + offset), "Remove selection"), view_(view)
{
}

void ClearSelectionCommand::Execute()
{
    view_->PostEvent(new ClearSelectionEvent(view_));
}
