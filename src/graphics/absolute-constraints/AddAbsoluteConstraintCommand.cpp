/*
 * Pairs attaching as the forward step with detaching as the way back. Passing true makes the base
 * delete the constraint if the command goes while not done.
 */
#include "graphics/absolute-constraints/AddAbsoluteConstraintCommand.h"

#include "core/projects/AbsoluteConstraint.h"
#include "graphics/absolute-constraints/AbsoluteConstraintEvents.h"

template <class TimeT>
AddAbsoluteConstraintCommand<TimeT>::AddAbsoluteConstraintCommand(AbsoluteConstraint<TimeT>* constraint)
    : ActivityPartCommand<AbsoluteConstraint<TimeT>>(constraint, &AttachAbsoluteConstraint<TimeT>,
                                                     &DetachAbsoluteConstraint<TimeT>, true)
{
}

template class AddAbsoluteConstraintCommand<Time>;
