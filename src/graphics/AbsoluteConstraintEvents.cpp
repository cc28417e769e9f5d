/*
 * Changes the activity first and publishes the event second, so whoever handles the event finds
 * the model already up to date.
 */
#include "graphics/AbsoluteConstraintEvents.h"

#include "core/AbsoluteConstraint.h"
#include "core/EventBus.h"
#include "core/ProjectActivity.h"
#include "graphics/PlanAddAbsoluteConstraintEvent.h"
#include "graphics/PlanRemoveAbsoluteConstraintEvent.h"

template <class TimeT> void AttachAbsoluteConstraint(AbsoluteConstraint<TimeT>* constraint)
{
    constraint->GetActivity()->SetAbsoluteConstraint(constraint);
    PublishEvent(new PlanAddAbsoluteConstraintEvent(constraint));
}

template <class TimeT> void DetachAbsoluteConstraint(AbsoluteConstraint<TimeT>* constraint)
{
    // The released constraint is not deleted here: the event still carries it, and an undone
    // command keeps it for redo.
    static_cast<void>(constraint->GetActivity()->ReleaseAbsoluteConstraint());
    PublishEvent(new PlanRemoveAbsoluteConstraintEvent(constraint));
}

template void AttachAbsoluteConstraint<Time>(AbsoluteConstraint<Time>*);
template void DetachAbsoluteConstraint<Time>(AbsoluteConstraint<Time>*);
