/*
 * Visits bars and deletes those that belong to one project activity, either its own bar or those
 * of its items. Each constructor sets only one of the two activity pointers, so the visits for the
 * other kind find null and return 0. A visit returns 1 when it has deleted the bar.
 */
#include "graphics/projects/RemoveProjectActivityGraphic.h"

#include "core/plan/PlanItem.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"

namespace
{
// The items have left the activity by the time it leaves the plan: it is their previous one then.
template <class Bar, class Activity> int DeleteIfItemOf(Bar* bar, Activity* activity)
{
    const auto* item = bar->GetItem();
    // Without the test for a null activity, an item that belongs to no activity would compare
    // equal to it and lose its bar.
    if (!activity || !item) return 0;
    // The current activity takes precedence, so an item moved from one activity to another keeps
    // its bar when the first is removed.
    const Activity* owner = item->GetProjectActivity() ? item->GetProjectActivity()
                                                       : item->GetPreviousProjectActivity();
    if (owner != activity) return 0;
    bar->Delete();
    return 1;
}
} // namespace

int RemoveProjectActivityGraphic::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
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

int RemoveProjectActivityGraphic::VisitPlanActivityGraphic(PlanActivityGraphic* bar)
{
    return DeleteIfItemOf(bar, planActivity_);
}

int RemoveProjectActivityGraphic::VisitTemplateActivityGraphic(TemplateActivityGraphic* bar)
{
    return DeleteIfItemOf(bar, templateActivity_);
}
