#pragma once

#include "graphics/Picture.h"
#include "graphics/Visitor.h"

// The resource situation row: one column graphic per grid column, in column order.
class ResourceSituationPicture : public Picture
{
public:
    int Accept(Visitor* visitor) override { return visitor->VisitResourceSituationPicture(this); }
    int GetItemKey() override { return 1; }
};
