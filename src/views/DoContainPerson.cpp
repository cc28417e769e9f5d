/*
 * Collects the keys of the rows that contain a person. Activity and employee rows, in plans and
 * templates, all go through Test, which leaves it to ListRowIfContains to add the row to keys_.
 */
#include "views/DoContainPerson.h"

#include "graphics/PlanActivityPicture.h"
#include "graphics/PlanVagtPicture.h"
#include "graphics/TemplateActivityPicture.h"
#include "graphics/TemplateVagtPicture.h"
#include "views/GraphicContainPerson.h"

int DoContainPerson::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    return Test(picture);
}
int DoContainPerson::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    return Test(picture);
}
int DoContainPerson::VisitPlanVagtPicture(PlanVagtPicture* picture)
{
    return Test(picture);
}
int DoContainPerson::VisitTemplateVagtPicture(TemplateVagtPicture* picture)
{
    return Test(picture);
}

int DoContainPerson::Test(Graphic* picture)
{
    // Each row gets a new test object, so no result carries over from the row before.
    GraphicContainPerson test(person_);
    return ListRowIfContains(picture, test, keys_);
}
