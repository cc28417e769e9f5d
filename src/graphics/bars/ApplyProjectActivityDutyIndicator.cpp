/*
 * Finds the bars in a duty row picture that stand for work on one activity, and covers them with
 * indicators. The constructor does the whole walk, in which the visit methods only collect into
 * bars_, and the destructor wraps what was collected. The object's lifetime therefore sets the
 * moment when the indicators appear.
 */
#include "graphics/bars/ApplyProjectActivityDutyIndicator.h"

#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/bars/PlanVagtCollapsedGraphic.h"
#include "graphics/bars/ProjectActivityDutyIndicator.h"

ApplyProjectActivityDutyIndicator::ApplyProjectActivityDutyIndicator(Graphic* picture,
                                                                     ProjectActivity<Time>* activity)
    : activity_(activity)
{
    // With a null activity no walk starts; otherwise items without a project activity would
    // compare equal to it.
    if (picture && activity_) picture->AcceptAll(this);
}

// Wrapping changes the child lists, so it waits until the walk is over.
ApplyProjectActivityDutyIndicator::~ApplyProjectActivityDutyIndicator()
{
    for (Graphic* bar : bars_)
        new ProjectActivityDutyIndicator(bar, activity_);
}

namespace
{
// The duty piece is paired with a piece of an item of the activity.
bool WorksFor(const Assignment<Resource, Task, Time>* assignment, const ProjectActivity<Time>* activity)
{
    // Follows piece, partner, requirement and item in turn; a null at any step, such as an open
    // piece without a partner, means no match.
    const auto* partner = assignment ? assignment->GetPartner() : nullptr;
    const auto* requirement = partner ? partner->GetRequirement() : nullptr;
    const auto* item = requirement ? requirement->GetPlanItem() : nullptr;
    return item && item->GetProjectActivity() == activity;
}
} // namespace

int ApplyProjectActivityDutyIndicator::VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* bar)
{
    if (WorksFor(bar->GetAssignment(), activity_)) bars_.push_back(bar);
    return 0;
}

int ApplyProjectActivityDutyIndicator::VisitPlanVagtCollapsedGraphic(PlanVagtCollapsedGraphic* bar)
{
    const auto* duty = bar->GetItem();
    if (!duty) return 0;
    for (const auto* requirement : duty->GetRequirements())
        for (const auto& piece : requirement->GetAssignments())
            if (WorksFor(piece.second.get(), activity_)) {
                // One matching piece is enough. Leaving both loops here keeps a duty with several
                // such pieces from being listed, and later wrapped, more than once.
                bars_.push_back(bar);
                return 0;
            }
    return 0;
}
