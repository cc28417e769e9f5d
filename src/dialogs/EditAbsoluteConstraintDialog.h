#pragma once

#include "core/ModelForward.h"
#include "dialogs/DialogAnswerer.h"

template <class TimeT> class AbsoluteConstraint;

// The window of days of an absolute constraint; on OK (1) the constraint holds the entered days.
using EditAbsoluteConstraintDialog =
    DialogAnswerer<struct EditAbsoluteConstraintDialogTag, AbsoluteConstraint<Time>*>;
int RunAbsoluteConstraintDialog(AbsoluteConstraint<Time>* constraint);
