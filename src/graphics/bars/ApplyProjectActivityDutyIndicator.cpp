#include "graphics/bars/ApplyProjectActivityDutyIndicator.h"

#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/bars/ProjectActivityDutyIndicator.h"

ApplyProjectActivityDutyIndicator::ApplyProjectActivityDutyIndicator(Graphic* picture,
                                                                     ProjectActivity<Time>* activity)
    : activity_(activity)
{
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
    return 0;
}
