/*
 * Lists the activity rows that show a bar of one project: a visit hands ListRowIfContains a fresh
 * GraphicContainProject for the plan project or the template project.
 */
#include "views/DoContainProject.h"

#include "graphics/PlanActivityPicture.h"
#include "graphics/TemplateActivityPicture.h"
#include "views/GraphicContainProject.h"

int DoContainProject::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    GraphicContainProject test(planProject_);
    return ListRowIfContains(picture, test, keys_);
}

int DoContainProject::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    GraphicContainProject test(templateProject_);
    return ListRowIfContains(picture, test, keys_);
}
