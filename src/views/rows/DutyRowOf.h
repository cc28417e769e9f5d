#pragma once

#include "core/framework/ModelForward.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"

// The employee row of the duty an activity-side assignment is paired with; none for a free piece.
template <class TimeT> Resource* DutyRowOf(const Assignment<Task, Resource, TimeT>& assignment)
{
    const Assignment<Resource, Task, TimeT>* partner = assignment.GetPartner();
    if (!partner || !partner->GetRequirement() || !partner->GetRequirement()->GetPlanItem()) return nullptr;
    return partner->GetRequirement()->GetPlanItem()->GetResource();
}
