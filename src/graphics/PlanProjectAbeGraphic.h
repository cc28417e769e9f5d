#pragma once

#include "core/ModelForward.h"
#include "graphics/ProjectAbeGraphic.h"
#include "graphics/Visitor.h"

// The hatched bar of a plan activity shown inside another project.
class PlanProjectAbeGraphic : public ProjectAbeGraphic<Time>
{
public:
    using ProjectAbeGraphic::ProjectAbeGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanProjectAbeGraphic(this); }
};

PlanProjectAbeGraphic* NewPlanProjectAbeGraphic(ProjectActivityAbe<Time>* abe);
