/*
 * Compares the project of a bar's activity with the sought one by pointer. The side the
 * constructor left null answers 0, even for an activity without a project.
 */
#include "views/finders/GraphicContainProject.h"

#include "core/projects/ProjectActivity.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"

int GraphicContainProject::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    return planProject_ && bar->GetActivity()->GetProject() == planProject_ ? 1 : 0;
}

int GraphicContainProject::VisitTemplateProjectGraphic(TemplateProjectGraphic* bar)
{
    return templateProject_ && bar->GetActivity()->GetProject() == templateProject_ ? 1 : 0;
}
