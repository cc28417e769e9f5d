/*
 * Hangs a new bar for the Abe on the first row picture the walk meets. One of the two Abe pointers
 * is null, so a row of the other kind gets no bar but still ends the walk.
 */
#include "views/behaviours/AddProjectAbeVisitor.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/TemplateActivityPicture.h"
#include "graphics/projects/DeactivateDecorator.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/TemplateProjectAbeGraphic.h"
#include "views/planview/PlanProjectModeManager.h"

// While the PERT network shows, an Abe of another project is greyed as its row's bars are.
int AddProjectAbeVisitor::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    if (!planAbe_) return 1;
    auto* bar = new PlanProjectAbeGraphic(planAbe_);
    picture->AddChild(bar);
    const PlanProjectModeManager& modes = GetPlanProjectModeManager();
    // With the network of project A showing, an Abe of project B is greyed and one of A is not;
    // with either mode off, none is.
    if (modes.IsPertMode() && modes.IsProjectMode() && planAbe_->GetProject() != modes.PertModeProject())
        new DeactivateDecorator(bar);
    return 1;
}

int AddProjectAbeVisitor::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    if (templateAbe_) picture->AddChild(new TemplateProjectAbeGraphic(templateAbe_));
    return 1;
}
