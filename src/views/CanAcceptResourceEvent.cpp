#include "views/CanAcceptResourceEvent.h"

#include "core/PlanSchemaRow.h"
#include "graphics/PlanVagtPicture.h"
#include "graphics/TemplateVagtPicture.h"

namespace
{
template <class Picture> Resource* ResourceOf(Picture* picture)
{
    return picture->GetRow() ? picture->GetRow()->GetItem() : nullptr;
}
} // namespace

CanAcceptResourceEvent::CanAcceptResourceEvent(Resource* resource, Graphic*& picture, int& itemKey)
    : resource_(resource), picture_(picture), itemKey_(itemKey)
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
    if (!resource_ || rowResource != resource_) return 0;
    picture_ = picture;
    itemKey_ = picture->GetItemKey();
    return 1;
}
