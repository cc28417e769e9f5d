#include "graphics/AddProjectActivityGraphic.h"

#include "graphics/PlanActivityPicture.h"
#include "graphics/PlanProjectGraphic.h"
#include "graphics/TemplateActivityPicture.h"
#include "graphics/TemplateProjectGraphic.h"

int AddProjectActivityGraphic::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    if (!planActivity_) return 0;
    picture->AddChild(new PlanProjectGraphic(planActivity_));
    return 1;
}

int AddProjectActivityGraphic::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    if (!templateActivity_) return 0;
    picture->AddChild(new TemplateProjectGraphic(templateActivity_));
    return 1;
}
