/*
 * Fixes the generic requirement bar to duties of the plan, with duty assignment bars as its pieces
 * and its own visitor method.
 */
#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/bars/RequirementGraphic.h"

// A requirement of a duty of the plan.
class PlanVagtRequirementGraphic : public RequirementGraphic<Resource, Task, Time, PlanVagtAssignmentGraphic>
{
public:
    using RequirementGraphic::RequirementGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanVagtRequirementGraphic(this); }
};
