#include "views/AddProjectAbeVisitor.h"

#include "graphics/PlanActivityPicture.h"
#include "graphics/PlanProjectAbeGraphic.h"
#include "graphics/TemplateActivityPicture.h"
#include "graphics/TemplateProjectAbeGraphic.h"

int AddProjectAbeVisitor::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    if (planAbe_) picture->AddChild(new PlanProjectAbeGraphic(planAbe_));
    return 1;
}

int AddProjectAbeVisitor::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    if (templateAbe_) picture->AddChild(new TemplateProjectAbeGraphic(templateAbe_));
    return 1;
}
