/*
 * Fixes the generic requirement bar to activities of the plan, with activity assignment bars as
 * its pieces, and hands the visitor's answer back unchanged.
 */
#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/RequirementGraphic.h"

// A requirement of an activity of the plan.
class PlanActivityRequirementGraphic
    : public RequirementGraphic<Task, Resource, Time, PlanActivityAssignmentGraphic>
{
public:
    using RequirementGraphic::RequirementGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanActivityRequirementGraphic(this); }
};
