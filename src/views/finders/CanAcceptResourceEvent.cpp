/*
 * Finds an employee row by passing the pictures of both duty row kinds to the base's Take, which
 * compares, stores the match and answers whether to stop.
 */
#include "views/finders/CanAcceptResourceEvent.h"

#include "core/plan/PlanSchemaRow.h"
#include "graphics/Graphic.h"
#include "graphics/pictures/PlanVagtPicture.h"
#include "graphics/pictures/TemplateVagtPicture.h"

CanAcceptResourceEvent::CanAcceptResourceEvent(Resource* resource, Graphic*& picture, int& itemKey,
                                               bool stopAtEveryRow)
    : RowShowingFinder(resource, picture, itemKey, stopAtEveryRow)
{
}

int CanAcceptResourceEvent::VisitPlanVagtPicture(PlanVagtPicture* picture)
{
    return Take(picture);
}

int CanAcceptResourceEvent::VisitTemplateVagtPicture(TemplateVagtPicture* picture)
{
    return Take(picture);
}

// The key is written only on a match, so after a null result it still holds the caller's value.
Graphic* FindEmployeeRow(Graphic* viewPicture, Resource* resource, int& itemKey, RowWalk walk)
{
    return FindRowShowing<CanAcceptResourceEvent>(viewPicture, resource, itemKey, walk);
}
