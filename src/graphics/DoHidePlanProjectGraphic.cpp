/*
 * Hides the project bars of plans and templates, in both their forms and without any condition.
 * The visits note each bar and answer 0 so that the walk reaches the rest; the wrapping happens
 * when the visitor is destroyed.
 */
#include "graphics/DoHidePlanProjectGraphic.h"

#include "graphics/HideDecorator.h"
#include "graphics/PlanProjectAbeGraphic.h"
#include "graphics/PlanProjectGraphic.h"
#include "graphics/TemplateProjectAbeGraphic.h"
#include "graphics/TemplateProjectGraphic.h"

DoHidePlanProjectGraphic::~DoHidePlanProjectGraphic()
{
    // The visitor must be destroyed while the bars still exist, and after the walk, because a
    // decorator takes its bar's place in the parent's list.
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
