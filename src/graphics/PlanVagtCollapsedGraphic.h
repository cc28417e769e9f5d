#pragma once

#include "core/ModelForward.h"
#include "graphics/PlanItemCollapsedGraphic.h"
#include "graphics/Visitor.h"

// The summary bar of a duty of the plan in a collapsed row.
class PlanVagtCollapsedGraphic : public PlanItemCollapsedGraphic<Resource, Task, Time>
{
public:
    using PlanItemCollapsedGraphic::PlanItemCollapsedGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanVagtCollapsedGraphic(this); }
};
