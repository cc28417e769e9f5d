#include "graphics/projects/PaintGraphicBlack.h"

#include "graphics/projects/MarkDecorator.h"
#include "graphics/projects/PlanProjectGraphic.h"

PaintGraphicBlack::PaintGraphicBlack(Graphic* root, ProjectActivity<Time>* activity) : activity_(activity)
{
    if (root) root->AcceptAll(this);
}

// Answers 1 at once: the row's list has just changed under the walk.
int PaintGraphicBlack::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    if (bar->GetActivity() != activity_) return 0;
    new MarkDecorator(bar);
    return 1;
}
