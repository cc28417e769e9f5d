#include "graphics/AddProjectActivityGraphic.h"

#include "core/ProjectActivity.h"
#include "graphics/DeactivateDecorator.h"
#include "graphics/PlanActivityPicture.h"
#include "graphics/PlanConstraintDecorator.h"
#include "graphics/PlanProjectGraphic.h"
#include "graphics/TemplateActivityPicture.h"
#include "graphics/TemplateProjectGraphic.h"
#include "views/PlanProjectModeManager.h"

// While the PERT network shows, a new bar is dressed as its row's bars are: a handle for the PERT
// project, grey for any other. The network shows only in project mode, whatever the PERT flag.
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
    if (Graphic* bar = NewTemplateProjectGraphic(templateActivity_)) picture->AddChild(bar);
    return 1;
}
