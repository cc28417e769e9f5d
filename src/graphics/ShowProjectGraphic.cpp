#include "graphics/ShowProjectGraphic.h"

#include "graphics/PlanActivityPicture.h"
#include "graphics/TemplateActivityPicture.h"

int ShowProjectGraphic::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    pictures_.push_back(picture);
    return 0;
}

int ShowProjectGraphic::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    pictures_.push_back(picture);
    return 0;
}
