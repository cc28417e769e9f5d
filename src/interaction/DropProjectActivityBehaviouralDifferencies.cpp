/*
 * Picks the initializer of the drag feedback by visiting the activity: an ordinary activity and an
 * Abe each get their own, bound to the same feedback. Both visits return 1 once it is set.
 */
#include "interaction/DropProjectActivityBehaviouralDifferencies.h"

#include "commands/ProjectActivityAbe.h"
#include "interaction/DropProjectActivityAbeInitializer.h"
#include "interaction/DropProjectActivityOrdinaryInitializer.h"
#include "interaction/DropProjectActivityShowWadiWadi.h"

int DropProjectActivityBehaviouralDifferencies::VisitProjectActivity(ProjectActivity<Time>& activity)
{
    feedback_->SetInitializer(new DropProjectActivityOrdinaryInitializer(feedback_, &activity));
    return 1;
}

int DropProjectActivityBehaviouralDifferencies::VisitAbe(ProjectActivityAbe<Time>& abe)
{
    feedback_->SetInitializer(new DropProjectActivityAbeInitializer(feedback_, &abe));
    return 1;
}
