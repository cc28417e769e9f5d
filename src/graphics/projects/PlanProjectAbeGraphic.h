#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"
#include "graphics/projects/ProjectAbeGraphic.h"

class PopupMenuClient;

// The hatched bar of a plan activity shown inside another project.
class PlanProjectAbeGraphic : public ProjectAbeGraphic<Time>
{
public:
    using ProjectAbeGraphic::ProjectAbeGraphic;
    int Accept(Visitor* visitor) override { return visitor->VisitPlanProjectAbeGraphic(this); }
    // "Split activity" while the Abe spans several days, and "Delete activity".
    void AddMenuEntries(PopupMenuClient& client);
};

PlanProjectAbeGraphic* NewPlanProjectAbeGraphic(ProjectActivityAbe<Time>* abe);
