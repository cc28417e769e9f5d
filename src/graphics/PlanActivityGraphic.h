/*
 * Binds the shared item bar to the plan's tasks and resources, naming the requirement and
 * collapsed graphics it works with. Visitors reach it through their own plan activity method,
 * which is where PlanItemClimb ends its climb.
 */
#pragma once

#include "core/ModelForward.h"
#include "graphics/PlanActivityCollapsedGraphic.h"
#include "graphics/PlanActivityRequirementGraphic.h"
#include "graphics/PlanItemGraphic.h"
#include "graphics/Visitor.h"

// The bar of an activity of the plan.
class PlanActivityGraphic : public PlanItemGraphic<Task, Resource, Time, PlanActivityRequirementGraphic,
                                                   PlanActivityCollapsedGraphic>
{
public:
    using PlanItemGraphic::PlanItemGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanActivityGraphic(this); }
    ColourValue GetColour() override { return GetItemColor(); }
};
