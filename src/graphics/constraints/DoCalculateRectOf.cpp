/*
 * Matches bars against the one activity the constructor set and stops the walk at the first that
 * shows it. Plain bars are compared by their activity, Abe bars are asked through ShowsActivity,
 * and a match on either goes through Take.
 */
#include "graphics/constraints/DoCalculateRectOf.h"

#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/TemplateProjectAbeGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"
#include "views/planview/IPlanView.h"

int DoCalculateRectOf::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    return planActivity_ && bar->GetActivity() == planActivity_ ? Take(bar) : 0;
}

int DoCalculateRectOf::VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* bar)
{
    return planActivity_ && bar->ShowsActivity(planActivity_) ? Take(bar) : 0;
}

int DoCalculateRectOf::VisitTemplateProjectGraphic(TemplateProjectGraphic* bar)
{
    return templateActivity_ && bar->GetActivity() == templateActivity_ ? Take(bar) : 0;
}

int DoCalculateRectOf::VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* bar)
{
    return templateActivity_ && bar->ShowsActivity(templateActivity_) ? Take(bar) : 0;
}

int DoCalculateRectOf::Take(Graphic* bar)
{
    RECT rect = bar->GetRect();
    // The bar's rectangle is relative to its row, so the item key is needed to place it in the
    // plan. The conversion works on a copy, and the caller's rectangle receives only the final
    // value.
    view_->RowRectToPlan(bar->GetItemKey(), rect);
    rect_ = rect;
    return 1;
}
