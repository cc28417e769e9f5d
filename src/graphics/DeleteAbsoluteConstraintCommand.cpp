/*
 * Sets up the removal of an absolute constraint by giving ActivityPartCommand the detach function
 * to do it and the attach function to take it back.
 */
#include "graphics/DeleteAbsoluteConstraintCommand.h"

#include "core/AbsoluteConstraint.h"
#include "graphics/AbsoluteConstraintEvents.h"

template <class TimeT>
DeleteAbsoluteConstraintCommand<TimeT>::DeleteAbsoluteConstraintCommand(AbsoluteConstraint<TimeT>* constraint)
    : ActivityPartCommand<AbsoluteConstraint<TimeT>>(constraint, &DetachAbsoluteConstraint<TimeT>,
                                                     &AttachAbsoluteConstraint<TimeT>, false)
{
}

// The member definitions are visible only here, so another time type needs its own line.
template class DeleteAbsoluteConstraintCommand<Time>;
