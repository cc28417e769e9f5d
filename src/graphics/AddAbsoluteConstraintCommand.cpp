/*
 * Passes the constraint to the shared activity part command, with attaching as the step to do and
 * detaching as its reverse; both publish their own events.
 */
#include "graphics/AddAbsoluteConstraintCommand.h"

#include "core/AbsoluteConstraint.h"
#include "graphics/AbsoluteConstraintEvents.h"

template <class TimeT>
AddAbsoluteConstraintCommand<TimeT>::AddAbsoluteConstraintCommand(AbsoluteConstraint<TimeT>* constraint)
    : ActivityPartCommand<AbsoluteConstraint<TimeT>>(constraint, &AttachAbsoluteConstraint<TimeT>,
                                                     &DetachAbsoluteConstraint<TimeT>, true)
{
}

template class AddAbsoluteConstraintCommand<Time>;
