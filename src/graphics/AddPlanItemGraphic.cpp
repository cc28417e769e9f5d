#include "graphics/AddPlanItemGraphic.h"

#include "graphics/PlanActivityGraphic.h"
#include "graphics/PlanActivityPicture.h"
#include "graphics/PlanVagtGraphic.h"
#include "graphics/PlanVagtPicture.h"
#include "graphics/TemplateActivityGraphic.h"
#include "graphics/TemplateActivityPicture.h"
#include "graphics/TemplateVagtGraphic.h"
#include "graphics/TemplateVagtPicture.h"

namespace
{
template <class Bar, class Item> int AddBar(Graphic* picture, Item* item)
{
    if (!item) return 0;
    picture->AddChild(new Bar(item));
    return 1;
}
} // namespace

int AddPlanItemGraphic::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    return AddBar<PlanActivityGraphic>(picture, activityItem_);
}
int AddPlanItemGraphic::VisitPlanVagtPicture(PlanVagtPicture* picture)
{
    return AddBar<PlanVagtGraphic>(picture, duty_);
}
int AddPlanItemGraphic::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    return AddBar<TemplateActivityGraphic>(picture, templateActivityItem_);
}
int AddPlanItemGraphic::VisitTemplateVagtPicture(TemplateVagtPicture* picture)
{
    return AddBar<TemplateVagtGraphic>(picture, templateDuty_);
}
