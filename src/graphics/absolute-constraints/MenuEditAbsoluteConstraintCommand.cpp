/*
 * Runs the constraint dialog and turns an accepted edit into an undo step; Edit is static so that
 * the add entry can use the same path for an activity that already has a constraint.
 */
#include "graphics/absolute-constraints/MenuEditAbsoluteConstraintCommand.h"

#include "core/framework/UndoRegistry.h"
#include "core/projects/AbsoluteConstraint.h"
#include "graphics/absolute-constraints/EditAbsoluteConstraintCommand.h"
#include "graphics/absolute-constraints/EditAbsoluteConstraintDialog.h"

MenuEditAbsoluteConstraintCommand::MenuEditAbsoluteConstraintCommand(AbsoluteConstraint<Time>* target,
                                                                     int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Edit absolute constraint..."), target_(target)
{
}

void MenuEditAbsoluteConstraintCommand::Execute()
{
    Edit(target_);
}

void MenuEditAbsoluteConstraintCommand::Edit(AbsoluteConstraint<Time>* constraint)
{
    // Copied by value before the dialog opens, because OK overwrites the window in place and undo
    // needs the old one.
    const Range<Day<Time>> old = *constraint;
    if (RunAbsoluteConstraintDialog(constraint))
        DoCommand(new EditAbsoluteConstraintCommand(constraint, old));
}
