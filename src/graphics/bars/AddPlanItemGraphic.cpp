/*
 * Adds a bar for one plan item to a row picture. The picture's kind selects the visit method, and
 * that method takes the item of the same kind from item_. If the item is of another kind the
 * pointer is null, no bar is made and the result is 0; otherwise it is 1. Bars of activity items
 * may then be hidden for project mode.
 */
#include "graphics/bars/AddPlanItemGraphic.h"

#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/bars/PlanVagtGraphic.h"
#include "graphics/bars/TemplateActivityGraphic.h"
#include "graphics/bars/TemplateVagtGraphic.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanVagtPicture.h"
#include "graphics/pictures/TemplateActivityPicture.h"
#include "graphics/pictures/TemplateVagtPicture.h"
#include "graphics/projects/HideDecorator.h"
#include "views/planview/PlanProjectModeManager.h"

namespace
{
// Callers name only Bar; the other types are deduced. The bar becomes a child of the picture, and
// the returned pointer serves just for follow-up work.
template <class Bar, class Picture, class Item> Bar* AddBar(Picture* picture, Item* item)
{
    if (!item) return nullptr;
    auto* bar = new Bar(item, picture->GetCollapsedHandler());
    picture->AddChild(bar);
    return bar;
}

// In project mode the project bars show the items of project activities.
template <class Bar> void HideIfProjectItem(Bar* bar, bool projectMode)
{
    if (bar && projectMode && bar->GetItem()->GetProjectActivity()) HideProjectItemBar(bar);
}
} // namespace

void HideProjectItemBar(Graphic* bar)
{
    // The bar's row owns the decorator from now on.
    new HideDecorator(bar);
}

int AddPlanItemGraphic::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    auto* bar = AddBar<PlanActivityGraphic>(picture, item_.activityItem);
    // Comes after AddBar, because the decorator goes to the bar's row and the bar needs to be in
    // one first.
    HideIfProjectItem(bar, IsProjectMode() != 0);
    return bar ? 1 : 0;
}
int AddPlanItemGraphic::VisitPlanVagtPicture(PlanVagtPicture* picture)
{
    // Duty bars skip the project check and stay as they were added.
    return AddBar<PlanVagtGraphic>(picture, item_.duty) ? 1 : 0;
}
int AddPlanItemGraphic::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    // Template windows keep their own project mode, which starts on like the plan's.
    auto* bar = AddBar<TemplateActivityGraphic>(picture, item_.templateActivityItem);
    HideIfProjectItem(bar, true);
    return bar ? 1 : 0;
}
int AddPlanItemGraphic::VisitTemplateVagtPicture(TemplateVagtPicture* picture)
{
    return AddBar<TemplateVagtGraphic>(picture, item_.templateDuty) ? 1 : 0;
}
