/*
 * Binds the generic item bar to activities of the plan, fixing the kinds of its child bars and the
 * visitor method that meets it.
 */
#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/bars/PlanActivityCollapsedGraphic.h"
#include "graphics/bars/PlanActivityRequirementGraphic.h"
#include "graphics/bars/PlanItemGraphic.h"

// The bar of an activity of the plan.
class PlanActivityGraphic : public PlanItemGraphic<Task, Resource, Time, PlanActivityRequirementGraphic,
                                                   PlanActivityCollapsedGraphic>
{
public:
    using PlanItemGraphic::PlanItemGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanActivityGraphic(this); }
    // Asked afresh at each call, while the base constructor was given the item colour of that
    // moment.
    ColourValue GetColour() override { return GetItemColor(); }
};
