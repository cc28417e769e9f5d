/*
 * Marks the duty bars that serve one project activity, in two stages: the constructor walks the
 * picture and collects the matching bars, and the destructor wraps them. The object's lifetime
 * therefore sets when the indicators appear.
 */
#include "graphics/ApplyProjectActivityDutyIndicator.h"

#include "core/Assignment.h"
#include "core/PlanItem.h"
#include "core/Requirement.h"
#include "graphics/PlanVagtAssignmentGraphic.h"
#include "graphics/ProjectActivityDutyIndicator.h"

ApplyProjectActivityDutyIndicator::ApplyProjectActivityDutyIndicator(Graphic* picture,
                                                                     ProjectActivity<Time>* activity)
    : activity_(activity)
{
    // Without an activity there must be no walk, or the comparison with null would match items
    // that belong to no project activity.
    if (picture && activity_) picture->AcceptAll(this);
}

// Wrapping changes the child lists, so it waits until the walk is over.
ApplyProjectActivityDutyIndicator::~ApplyProjectActivityDutyIndicator()
{
    for (Graphic* bar : bars_)
        new ProjectActivityDutyIndicator(bar, activity_);
}

int ApplyProjectActivityDutyIndicator::VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* bar)
{
    const auto* assignment = bar->GetAssignment();
    const auto* partner = assignment ? assignment->GetPartner() : nullptr;
    const auto* requirement = partner ? partner->GetRequirement() : nullptr;
    const auto* item = requirement ? requirement->GetPlanItem() : nullptr;
    if (item && item->GetProjectActivity() == activity_) bars_.push_back(bar);
    // Goes on after a match too, since several assignments can serve the same activity.
    return 0;
}
