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
    if (!resource_ || rowResource != resource_) return stopAtEveryRow_ ? 1 : 0;
    picture_ = picture;
    itemKey_ = picture->GetItemKey();
    return 1;
}

Graphic* FindEmployeeRow(Graphic* viewPicture, Resource* resource, int& itemKey, EmployeeRowWalk walk)
{
    Graphic* row = nullptr;
    if (!viewPicture) return row;
    if (walk == EmployeeRowWalk::Everything) {
        CanAcceptResourceEvent finder(resource, row, itemKey);
        viewPicture->AcceptAll(&finder);
        return row;
    }
    // A large plan has many duty bars in each row: only the rows themselves are asked.
    CanAcceptResourceEvent finder(resource, row, itemKey, true);
    if (viewPicture->Accept(&finder)) return row;
    for (Graphic* entry : viewPicture->GetChildren())
        if (entry->AcceptAll(&finder) && row) return row;
    return row;
}
