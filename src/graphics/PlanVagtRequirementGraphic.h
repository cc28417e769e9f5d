/*
 * Fixes the general requirement graphic to duties of the plan, with PlanVagtAssignmentGraphic as
 * the type of its pieces, and gives visitors their own method for it.
 */
#pragma once

#include "core/ModelForward.h"
#include "graphics/PlanVagtAssignmentGraphic.h"
#include "graphics/RequirementGraphic.h"
#include "graphics/Visitor.h"

// A requirement of a duty of the plan.
class PlanVagtRequirementGraphic : public RequirementGraphic<Resource, Task, Time, PlanVagtAssignmentGraphic>
{
public:
    using RequirementGraphic::RequirementGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanVagtRequirementGraphic(this); }
};
