/*
 * Sorts the bars into two lists during the walk and wraps them only in the destructor, so no
 * decorator is put in while the pictures are visited.
 */
#include "graphics/constraints/SetPlanPertMode.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "graphics/constraints/PlanConstraintDecorator.h"
#include "graphics/projects/DeactivateDecorator.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"

SetPlanPertMode::~SetPlanPertMode()
{
    // The new decorators are not kept here; RemovePertMode later collects and frees them.
    for (PlanProjectGraphic* bar : handles_)
        new PlanConstraintDecorator(bar);
    for (Graphic* bar : greys_)
        new DeactivateDecorator(bar);
}

int SetPlanPertMode::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    if (bar->GetActivity()->GetProject() == project_)
        handles_.push_back(bar);
    else
        greys_.push_back(bar);
    return 0;
}

int SetPlanPertMode::VisitPlanProjectAbeGraphic(PlanProjectAbeGraphic* bar)
{
    if (bar->GetAbe()->GetProject() != project_) greys_.push_back(bar);
    return 0;
}
