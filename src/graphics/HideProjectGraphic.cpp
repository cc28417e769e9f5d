#include "graphics/HideProjectGraphic.h"

#include "graphics/PlanActivityPicture.h"
#include "graphics/TemplateActivityPicture.h"

int HideProjectGraphic::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    pictures_.push_back(picture);
    return 0;
}

int HideProjectGraphic::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    pictures_.push_back(picture);
    return 0;
}
