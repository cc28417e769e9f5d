#include "graphics/projects/AddProjectActivityGraphic.h"

#include "app/TemplateProjectHandler.h"
#include "app/TemplateWindowRegistry.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/constraints/PlanConstraintDecorator.h"
#include "graphics/constraints/TemplateConstraintDecorator.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/TemplateActivityPicture.h"
#include "graphics/projects/DeactivateDecorator.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"
#include "views/planview/PlanProjectModeManager.h"

// While the PERT network shows, a new bar is dressed as its row's bars are: a handle for the PERT
// project, grey for any other. The network shows only in project mode, whatever the PERT flag; a
// template window in PERT mode gives every bar of its one project a handle.
int AddProjectActivityGraphic::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    if (!planActivity_) return 0;
    PlanProjectGraphic* bar = NewPlanProjectGraphic(planActivity_);
    if (!bar) return 1;
    picture->AddChild(bar);
    const PlanProjectModeManager& modes = GetPlanProjectModeManager();
    if (!modes.IsPertMode() || !modes.IsProjectMode()) return 1;
    if (planActivity_->GetProject() == modes.PertModeProject())
        new PlanConstraintDecorator(bar);
    else
        new DeactivateDecorator(bar);
    return 1;
}

int AddProjectActivityGraphic::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    if (!templateActivity_) return 0;
    TemplateProjectGraphic* bar = NewTemplateProjectGraphic(templateActivity_);
    if (!bar) return 1;
    picture->AddChild(bar);
    TemplateProjectHandler* window = GetTemplateWindowRegistry().Find(templateActivity_->GetPlanInstance());
    if (window && window->IsPertMode()) new TemplateConstraintDecorator(bar);
    return 1;
}
