/*
 * Draws a black triangle standing on its tip, with a stem down to the bar's top edge. LayOut
 * computes both in device units and stores them in logical ones; Paint draws the stored points and
 * so relies on a layout before it.
 */
#include "graphics/flags/ProjectActivityFixedFlagGraphic.h"

#include "controls/PopupMenuClient.h"
#include "graphics/activity-edits/MenuRemoveFixedCommand.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/ColorRef.h"

ProjectActivityFixedFlagGraphic::ProjectActivityFixedFlagGraphic(FlagSpaceProvider* provider,
                                                                 ProjectActivity<Time>* held)
    : WarningFlagGraphic(provider, Key), held_(held)
{
}

void ProjectActivityFixedFlagGraphic::LayOut(CDC& dc, const Place& place)
{
    RECT r = BodyRect(place);
    // For a place of height 24 the body is 16 wide and half is 8, so the tip lies at x0 + 10 and
    // the stem runs from y0 - 4 to y0.
    const LONG half = (r.right - r.left) / 2;
    pin_[0] = POINT{r.left, r.top};
    pin_[1] = POINT{r.right, r.top};
    pin_[2] = POINT{r.right - half, r.bottom};
    pin_[3] = pin_[0];
    stemTop_ = POINT{r.right - half, r.bottom};
    stemFoot_ = POINT{r.right - half, place.y0};
    ToLogical(dc, pin_, 4);
    ToLogical(dc, &stemTop_, 1);
    ToLogical(dc, &stemFoot_, 1);
    ToLogical(dc, r);
    // The hit tests see the triangle's rectangle alone, without the stem.
    SetRect(r);
}

void ProjectActivityFixedFlagGraphic::Paint(CDC& dc)
{
    Tools tools(dc, RGB(0, 0, 0), true);
    dc.Polygon(pin_, 4);
    dc.MoveTo(stemTop_);
    dc.LineTo(stemFoot_);
}

void ProjectActivityFixedFlagGraphic::AddMenuEntries(PopupMenuClient& client)
{
    client.Add(new MenuRemoveFixedCommand(held_, 0));
}
