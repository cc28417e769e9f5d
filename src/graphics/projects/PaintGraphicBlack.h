#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

class Graphic;

// Greys out the bar of one project activity under a root graphic, at construction.
class PaintGraphicBlack : public Visitor
{
public:
    PaintGraphicBlack(Graphic* root, ProjectActivity<Time>* activity);
    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override;

private:
    ProjectActivity<Time>* activity_; // not owned
};
