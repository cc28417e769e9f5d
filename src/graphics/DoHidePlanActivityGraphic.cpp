/*
 * Hides the activity bars that belong to a project activity: the walk only collects them, and the
 * destructor wraps each one.
 */
#include "graphics/DoHidePlanActivityGraphic.h"

#include "core/PlanItem.h"
#include "graphics/HideDecorator.h"
#include "graphics/PlanActivityGraphic.h"
#include "graphics/TemplateActivityGraphic.h"

DoHidePlanActivityGraphic::~DoHidePlanActivityGraphic()
{
    // Wrapping changes the parents' child lists, so it waits until the walk over those lists is
    // over.
    for (Graphic* bar : bars_)
        new HideDecorator(bar);
}

int DoHidePlanActivityGraphic::VisitPlanActivityGraphic(PlanActivityGraphic* bar)
{
    // Bars whose item has no project activity stay visible.
    if (bar->GetItem()->GetProjectActivity()) bars_.push_back(bar);
    return 0;
}

int DoHidePlanActivityGraphic::VisitTemplateActivityGraphic(TemplateActivityGraphic* bar)
{
    if (bar->GetItem()->GetProjectActivity()) bars_.push_back(bar);
    return 0;
}
