/*
 * Lists the activity and duty rows, of plan and template alike, that show work on one employee
 * row. The four visits share Test, which builds a GraphicContainResource for the picture and
 * leaves it to ListRowIfContains to enter the row in keys_.
 */
#include "views/DoContainResource.h"

#include "graphics/PlanActivityPicture.h"
#include "graphics/PlanVagtPicture.h"
#include "graphics/TemplateActivityPicture.h"
#include "graphics/TemplateVagtPicture.h"
#include "views/GraphicContainResource.h"

int DoContainResource::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    return Test(picture);
}
int DoContainResource::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    return Test(picture);
}
int DoContainResource::VisitPlanVagtPicture(PlanVagtPicture* picture)
{
    return Test(picture);
}
int DoContainResource::VisitTemplateVagtPicture(TemplateVagtPicture* picture)
{
    return Test(picture);
}

int DoContainResource::Test(Graphic* picture)
{
    GraphicContainResource test(resource_);
    return ListRowIfContains(picture, test, keys_);
}
