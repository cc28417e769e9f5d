/*
 * Runs the add command's two steps in reverse order. Passing false means the constraint is deleted
 * with the command if done, and stays with its activity if undone.
 */
#include "graphics/absolute-constraints/DeleteAbsoluteConstraintCommand.h"

#include "core/projects/AbsoluteConstraint.h"
#include "graphics/absolute-constraints/AbsoluteConstraintEvents.h"

template <class TimeT>
DeleteAbsoluteConstraintCommand<TimeT>::DeleteAbsoluteConstraintCommand(AbsoluteConstraint<TimeT>* constraint)
    : ActivityPartCommand<AbsoluteConstraint<TimeT>>(constraint, &DetachAbsoluteConstraint<TimeT>,
                                                     &AttachAbsoluteConstraint<TimeT>, false)
{
}

template class DeleteAbsoluteConstraintCommand<Time>;
