/*
 * Compares each item bar with the one item set for its kind, and deletes the bar that shows it.
 */
#include "graphics/bars/RemovePlanItemGraphic.h"

#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"

namespace
{
template <class Bar, class Item> int DeleteIfShows(Bar* bar, Item* item)
{
    // For three of the four kinds the wanted item is null, and this test keeps those from matching
    // a bar.
    if (!item || bar->GetItem() != item) return 0;
    bar->Delete();
    // The answer 1 reports the deletion, while 0 means this bar was left alone.
    return 1;
}
} // namespace

int RemovePlanItemGraphic::VisitPlanActivityGraphic(PlanActivityGraphic* bar)
{
    return DeleteIfShows(bar, item_.activityItem);
}
int RemovePlanItemGraphic::VisitPlanVagtGraphic(PlanVagtGraphic* bar)
{
    return DeleteIfShows(bar, item_.duty);
}
int RemovePlanItemGraphic::VisitTemplateActivityGraphic(TemplateActivityGraphic* bar)
{
    return DeleteIfShows(bar, item_.templateActivityItem);
}
int RemovePlanItemGraphic::VisitTemplateVagtGraphic(TemplateVagtGraphic* bar)
{
    return DeleteIfShows(bar, item_.templateDuty);
}
