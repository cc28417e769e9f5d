/*
 * Gathers bars during a walk and wraps them only in the destructor, since a new HideDecorator
 * changes the row that is being walked. Bars whose item has no project activity are left out.
 */
#include "graphics/projects/DoHidePlanActivityGraphic.h"

#include "core/plan/PlanItem.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/projects/HideDecorator.h"

DoHidePlanActivityGraphic::~DoHidePlanActivityGraphic()
{
    for (Graphic* bar : bars_)
        new HideDecorator(bar);
}

int DoHidePlanActivityGraphic::VisitPlanActivityGraphic(PlanActivityGraphic* bar)
{
    if (bar->GetItem()->GetProjectActivity()) bars_.push_back(bar);
    return 0;
}

int DoHidePlanActivityGraphic::VisitTemplateActivityGraphic(TemplateActivityGraphic* bar)
{
    if (bar->GetItem()->GetProjectActivity()) bars_.push_back(bar);
    return 0;
}
