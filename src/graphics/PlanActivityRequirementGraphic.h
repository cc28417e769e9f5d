/*
 * The level between an activity bar and its assignment pieces: the bar's template names this type,
 * and this one names the piece type. A climb passes through it to its container.
 */
#pragma once

#include "core/ModelForward.h"
#include "graphics/PlanActivityAssignmentGraphic.h"
#include "graphics/RequirementGraphic.h"
#include "graphics/Visitor.h"

// A requirement of an activity of the plan.
class PlanActivityRequirementGraphic
    : public RequirementGraphic<Task, Resource, Time, PlanActivityAssignmentGraphic>
{
public:
    using RequirementGraphic::RequirementGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanActivityRequirementGraphic(this); }
};
