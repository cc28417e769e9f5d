#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/bars/PlanItemCollapsedGraphic.h"

// The summary bar of a duty of the plan in a collapsed row.
class PlanVagtCollapsedGraphic : public PlanItemCollapsedGraphic<Resource, Task, Time>
{
public:
    using PlanItemCollapsedGraphic::PlanItemCollapsedGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanVagtCollapsedGraphic(this); }
};
