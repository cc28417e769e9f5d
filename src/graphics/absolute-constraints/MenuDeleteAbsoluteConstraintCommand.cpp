/*
 * Removes an absolute constraint from a menu entry by running a delete command on it, without
 * asking first, so the command's undo is the way to get it back.
 */
#include "graphics/absolute-constraints/MenuDeleteAbsoluteConstraintCommand.h"

#include "core/framework/UndoRegistry.h"
#include "graphics/absolute-constraints/DeleteAbsoluteConstraintCommand.h"

MenuDeleteAbsoluteConstraintCommand::MenuDeleteAbsoluteConstraintCommand(AbsoluteConstraint<Time>* target,
                                                                         int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Remove absolute constraint"), target_(target)
{
}

void MenuDeleteAbsoluteConstraintCommand::Execute()
{
    DoCommand(new DeleteAbsoluteConstraintCommand<Time>(target_));
}
