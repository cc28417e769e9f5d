#include "graphics/AddPlanItemGraphic.h"

#include "graphics/HideDecorator.h"
#include "graphics/PlanActivityGraphic.h"
#include "graphics/PlanActivityPicture.h"
#include "graphics/PlanVagtGraphic.h"
#include "graphics/PlanVagtPicture.h"
#include "graphics/TemplateActivityGraphic.h"
#include "graphics/TemplateActivityPicture.h"
#include "graphics/TemplateVagtGraphic.h"
#include "graphics/TemplateVagtPicture.h"
#include "views/PlanProjectModeManager.h"

namespace
{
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
    HideIfProjectItem(bar, IsProjectMode() != 0);
    return bar ? 1 : 0;
}
int AddPlanItemGraphic::VisitPlanVagtPicture(PlanVagtPicture* picture)
{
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
