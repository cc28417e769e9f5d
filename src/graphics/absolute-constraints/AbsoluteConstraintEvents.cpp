/*
 * Changes an activity's absolute constraint and publishes the change, as a pair of opposite steps
 * that the add and delete commands run in either direction.
 */
#include "graphics/absolute-constraints/AbsoluteConstraintEvents.h"

#include "core/events/EventBus.h"
#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/absolute-constraints/PlanAddAbsoluteConstraintEvent.h"
#include "graphics/absolute-constraints/PlanRemoveAbsoluteConstraintEvent.h"

template <class TimeT> void AttachAbsoluteConstraint(AbsoluteConstraint<TimeT>* constraint)
{
    constraint->GetActivity()->SetAbsoluteConstraint(constraint);
    // Published after the change, so that listeners find the constraint already in place.
    PublishEvent(new PlanAddAbsoluteConstraintEvent(constraint));
}

template <class TimeT> void DetachAbsoluteConstraint(AbsoluteConstraint<TimeT>* constraint)
{
    // The released constraint is the one passed in, so the result can be dropped.
    static_cast<void>(constraint->GetActivity()->ReleaseAbsoluteConstraint());
    PublishEvent(new PlanRemoveAbsoluteConstraintEvent(constraint));
}

template void AttachAbsoluteConstraint<Time>(AbsoluteConstraint<Time>*);
template void DetachAbsoluteConstraint<Time>(AbsoluteConstraint<Time>*);
