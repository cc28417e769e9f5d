#include "graphics/AddProjectActivityGraphic.h"

#include "graphics/PlanActivityPicture.h"
#include "graphics/PlanProjectGraphic.h"
#include "graphics/TemplateActivityPicture.h"
#include "graphics/TemplateProjectGraphic.h"

int AddProjectActivityGraphic::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    if (!planActivity_) return 0;
    if (Graphic* bar = NewPlanProjectGraphic(planActivity_)) picture->AddChild(bar);
    return 1;
}

int AddProjectActivityGraphic::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    if (!templateActivity_) return 0;
    if (Graphic* bar = NewTemplateProjectGraphic(templateActivity_)) picture->AddChild(bar);
    return 1;
}
