#pragma once

#include "graphics/ProjectGraphic.h"
#include "graphics/Visitor.h"

// The bar of a project activity of the plan.
class PlanProjectGraphic : public ProjectGraphic<Time>
{
public:
    using ProjectGraphic::ProjectGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanProjectGraphic(this); }
};

PlanProjectGraphic* NewPlanProjectGraphic(ProjectActivity<Time>* activity);
