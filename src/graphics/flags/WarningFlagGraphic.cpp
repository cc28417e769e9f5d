/*
 * Places a flag in its provider's row and answers its hit tests. DrawSelf has LocateSelf turn the
 * provider's rectangle and the flag's offset into a Place, from which the deriving class lays out
 * its shape and sets the rectangle; Paint follows. Until the first layout that rectangle is empty
 * and contains no point.
 */
#include "graphics/flags/WarningFlagGraphic.h"

#include "graphics/RectGeometry.h"
#include "graphics/pictures/ParentItemKey.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/Rect.h"

WarningFlagGraphic::WarningFlagGraphic(FlagSpaceProvider* provider, int key)
    : FlagSpaceCustomer(provider, key)
{
}

int WarningFlagGraphic::GetWidth()
{
    RECT area{};
    GetProviderRect(area);
    return static_cast<int>(area.bottom - area.top);
}

int WarningFlagGraphic::GetItemKey()
{
    return ParentItemKey(*this);
}

bool WarningFlagGraphic::ContainsPoint(POINT point)
{
    return PtInRect(&rect_, point) != FALSE;
}

bool WarningFlagGraphic::IntersectsRect(const RECT& rect)
{
    return RectsOverlap(rect, rect_);
}

void WarningFlagGraphic::DrawSelf(CDC& dc)
{
    LocateSelf(dc);
    Paint(dc);
}

void WarningFlagGraphic::LocateSelf(CDC& dc)
{
    RECT area{};
    GetProviderRect(area);
    const LONG h = area.bottom - area.top;
    // The offset counts leftwards from the area's right edge.
    LayOut(dc, Place{area.right - GetOffset(), area.top, h});
}

RECT WarningFlagGraphic::BodyRect(const Place& place)
{
    const LONG x = place.x0 + place.Twelfths(1);
    // Each term is truncated by itself: with h = 20 the width is 11 + 1 = 12, while eight twelfths
    // taken at once would give 13.
    return RECT{x, place.y0 - place.Twelfths(10), x + place.Twelfths(7) + place.Twelfths(1),
                place.y0 - place.Twelfths(2)};
}

void WarningFlagGraphic::ToLogical(CDC& dc, POINT* points, int count)
{
    dc.DPtoLP(points, count);
}

void WarningFlagGraphic::ToLogical(CDC& dc, RECT& rect)
{
    dc.DPtoLP(&rect);
}
