/*
 * Tests each activity row with a fresh containment test over its own side's project; the other
 * side's pointer stays null, and a test over null matches no bar.
 */
#include "views/finders/DoContainProject.h"

#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/TemplateActivityPicture.h"
#include "views/finders/GraphicContainProject.h"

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
