/*
 * Passes the constraint to the installed answer function and returns its answer unchanged.
 */
#include "dialogs/EditAbsoluteConstraintDialog.h"

int RunAbsoluteConstraintDialog(AbsoluteConstraint<Time>* constraint)
{
    return EditAbsoluteConstraintDialog::Run(constraint);
}
