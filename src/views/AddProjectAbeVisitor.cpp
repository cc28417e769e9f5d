/*
 * Adds the bar of an Abe to an activity row: planAbe_ to a plan row, templateAbe_ to a template
 * row. If the Abe for that kind of row is null the row stays unchanged, and the visit returns 1
 * all the same.
 */
#include "views/AddProjectAbeVisitor.h"

#include "commands/ProjectActivityAbe.h"
#include "graphics/DeactivateDecorator.h"
#include "graphics/PlanActivityPicture.h"
#include "graphics/PlanProjectAbeGraphic.h"
#include "graphics/TemplateActivityPicture.h"
#include "graphics/TemplateProjectAbeGraphic.h"
#include "views/PlanProjectModeManager.h"

// While the PERT network shows, an Abe of another project is greyed as its row's bars are.
int AddProjectAbeVisitor::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    if (!planAbe_) return 1;
    auto* bar = new PlanProjectAbeGraphic(planAbe_);
    picture->AddChild(bar);
    const PlanProjectModeManager& modes = GetPlanProjectModeManager();
    // The bar is greyed only if PERT mode and project mode are both on and its project is not the
    // one shown; an Abe of that project stays undecorated.
    if (modes.IsPertMode() && modes.IsProjectMode() && planAbe_->GetProject() != modes.PertModeProject())
        new DeactivateDecorator(bar);
    return 1;
}

int AddProjectAbeVisitor::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    if (templateAbe_) picture->AddChild(new TemplateProjectAbeGraphic(templateAbe_));
    return 1;
}
