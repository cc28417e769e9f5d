/*
 * Hands a plan activity to the routine that asks for an employee and frees that employee's pieces.
 */
#include "graphics/menus/MenuDeleteProjectActivityAssignmentCommand.h"

#include "graphics/menus/RemoveSingleAssignmentOfActivity.h"

MenuDeleteProjectActivityAssignmentCommand::MenuDeleteProjectActivityAssignmentCommand(
    ProjectActivity<Time>* target, int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Remove single assignment..."), target_(target)
{
}

void MenuDeleteProjectActivityAssignmentCommand::Execute()
{
    // The question and the undo step both happen inside this call.
    RemoveSingleAssignmentOfActivity(target_);
}
