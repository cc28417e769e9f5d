/*
 * Deletes the bar of one activity, of the plan or of a template, and ends the walk there.
 */
#include "graphics/RemoveProjectActivityGraphic.h"

#include "graphics/PlanProjectGraphic.h"
#include "graphics/TemplateProjectGraphic.h"

int RemoveProjectActivityGraphic::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    // Null here means a template activity is sought, so plan bars are passed over.
    if (!planActivity_ || bar->GetActivity() != planActivity_) return 0;
    bar->Delete();
    return 1;
}

int RemoveProjectActivityGraphic::VisitTemplateProjectGraphic(TemplateProjectGraphic* bar)
{
    if (!templateActivity_ || bar->GetActivity() != templateActivity_) return 0;
    bar->Delete();
    return 1;
}
