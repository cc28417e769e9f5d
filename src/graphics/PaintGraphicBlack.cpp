#include "graphics/PaintGraphicBlack.h"

#include "graphics/MarkDecorator.h"
#include "graphics/PlanProjectGraphic.h"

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
