/*
 * Paints a black diagonal hatch over a time stretch of a row.
 */
#include "graphics/pictures/NoPlanGraphic.h"

#include "graphics/Visitor.h"
#include "platform/mfc/CBrush.h"
#include "platform/mfc/CDC.h"
#include "platform/win/gdi/GdiConstants.h"

NoPlanGraphic::NoPlanGraphic(const Time& from, const Time& to)
    : RectangleGraphic(ColourValue{215, 215, 215}), from_(from), to_(to)
{
    // Horizontal units are minutes and vertical ones run from 0 to 100 over the row height; the
    // device rectangle is derived from this at each drawing.
    SetRect(RECT{from.ToMinutes(), 0, to.ToMinutes(), 100});
}

int NoPlanGraphic::Accept(Visitor* visitor)
{
    return visitor->VisitNoPlanGraphic(this);
}

void NoPlanGraphic::DrawSelf(CDC& dc)
{
    const RECT shrunk = UpdateDeviceRect(dc);
    // A stretch with no area left on the device gets no brush and no fill.
    if (!HasArea(shrunk)) return;
    CBrush hatch;
    hatch.CreateHatchBrush(HS_FDIAGONAL, RGB(0, 0, 0));
    dc.FillRect(&shrunk, &hatch);
}
