#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/bars/PlanItemCollapsedGraphic.h"

// The summary bar of an activity of the plan in a collapsed row.
class PlanActivityCollapsedGraphic : public PlanItemCollapsedGraphic<Task, Resource, Time>
{
public:
    using PlanItemCollapsedGraphic::PlanItemCollapsedGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanActivityCollapsedGraphic(this); }
};
