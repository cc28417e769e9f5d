/*
 * Four kinds of bar feed one list during the walk, and the destructor wraps each entry once the
 * walk is over, so no row changes while it is being walked. Each visit answers 0, which lets the
 * walk go on to the next bar.
 */
#include "graphics/projects/DoHidePlanProjectGraphic.h"

#include "graphics/projects/HideDecorator.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/TemplateProjectAbeGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"

DoHidePlanProjectGraphic::~DoHidePlanProjectGraphic()
{
    for (Graphic* bar : bars_)
        new HideDecorator(bar);
}

int DoHidePlanProjectGraphic::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    bars_.push_back(bar);
    return 0;
}
int DoHidePlanProjectGraphic::VisitTemplateProjectGraphic(TemplateProjectGraphic* bar)
{
    bars_.push_back(bar);
    return 0;
}
int DoHidePlanProjectGraphic::VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* bar)
{
    bars_.push_back(bar);
    return 0;
}
int DoHidePlanProjectGraphic::VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* bar)
{
    bars_.push_back(bar);
    return 0;
}
