/*
 * Tells whether a project bar belongs to the sought project, with separate targets for plan and
 * template.
 */
#include "views/GraphicContainProject.h"

#include "core/ProjectActivity.h"
#include "graphics/PlanProjectGraphic.h"
#include "graphics/TemplateProjectGraphic.h"

int GraphicContainProject::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    // A null target matches nothing, not even a bar whose activity has no project.
    return planProject_ && bar->GetActivity()->GetProject() == planProject_ ? 1 : 0;
}

int GraphicContainProject::VisitTemplateProjectGraphic(TemplateProjectGraphic* bar)
{
    return templateProject_ && bar->GetActivity()->GetProject() == templateProject_ ? 1 : 0;
}
