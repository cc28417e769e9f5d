/*
 * Picks the initializer by double dispatch: the activity's Accept calls back the method for its
 * kind, which hands a new initializer to the feedback. The feedback owns it from then on; the
 * activity is only pointed to.
 */
#include "interaction/project-drag/DropProjectActivityBehaviouralDifferencies.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "interaction/project-drag/DropProjectActivityAbeInitializer.h"
#include "interaction/project-drag/DropProjectActivityOrdinaryInitializer.h"
#include "interaction/project-drag/DropProjectActivityShowWadiWadi.h"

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
