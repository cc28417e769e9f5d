/*
 * Finds the employee row that shows a given resource. The two visit methods read the resource from
 * the row's schema row, and Take compares it by address and fills in picture and key on a match.
 * FindEmployeeRow sets up the visitor and leaves the walk to WalkForRow.
 */
#include "views/CanAcceptResourceEvent.h"

#include "core/PlanSchemaRow.h"
#include "graphics/Graphic.h"
#include "graphics/PlanVagtPicture.h"
#include "graphics/TemplateVagtPicture.h"

namespace
{
template <class Picture> Resource* ResourceOf(Picture* picture)
{
    return picture->GetRow() ? picture->GetRow()->GetItem() : nullptr;
}
} // namespace

CanAcceptResourceEvent::CanAcceptResourceEvent(Resource* resource, Graphic*& picture, int& itemKey,
                                               bool stopAtEveryRow)
    : resource_(resource), picture_(picture), itemKey_(itemKey), stopAtEveryRow_(stopAtEveryRow)
{
    picture_ = nullptr;
}

int CanAcceptResourceEvent::VisitPlanVagtPicture(PlanVagtPicture* picture)
{
    return Take(picture, ResourceOf(picture));
}

int CanAcceptResourceEvent::VisitTemplateVagtPicture(TemplateVagtPicture* picture)
{
    return Take(picture, ResourceOf(picture));
}

int CanAcceptResourceEvent::Take(Graphic* picture, Resource* rowResource)
{
    // A null resource_ matches nothing, not even a row without a resource. With stopAtEveryRow_ a
    // miss also returns 1, so only picture_ tells whether the row was found.
    if (!resource_ || rowResource != resource_) return stopAtEveryRow_ ? 1 : 0;
    picture_ = picture;
    itemKey_ = picture->GetItemKey();
    return 1;
}

Graphic* FindEmployeeRow(Graphic* viewPicture, Resource* resource, int& itemKey, RowWalk walk)
{
    Graphic* row = nullptr;
    // The finder refers to the local row, so a match shows there during the walk.
    CanAcceptResourceEvent finder(resource, row, itemKey, walk == RowWalk::RowsOnly);
    WalkForRow(viewPicture, finder, row, walk);
    return row;
}
