/*
 * Draws a flag whose look follows the staffing of its activity, asked anew at each paint. LayOut
 * derives body, quarters, outline and pole from the place and keeps them in logical coordinates;
 * Paint draws from these, so LayOut must have run first.
 */
#include "graphics/flags/PlanAllocationWarningFlagGraphic.h"

#include "core/projects/ProjectActivity.h"
#include "graphics/pictures/RectangleGraphic.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/ColorRef.h"

PlanAllocationWarningFlagGraphic::PlanAllocationWarningFlagGraphic(FlagSpaceProvider* provider,
                                                                   ProjectActivity<Time>* held)
    : WarningFlagGraphic(provider, Key), held_(held)
{
}

void PlanAllocationWarningFlagGraphic::LayOut(CDC& dc, const Place& place)
{
    const RECT r = BodyRect(place);
    const LONG w = r.right - r.left;
    const LONG h = r.bottom - r.top;
    flag_ = r;
    // For a body from x 10 to 21, w is 11: this quarter spans 10 to 15 and the other 16 to 21, one
    // unit apart.
    quarter1_ = RECT{r.left, r.top, r.left + w / 2, r.top + h / 2};
    quarter4_ = RECT{r.left + w / 2 + 1, r.top + h / 2 + 1, r.right, r.bottom};
    outline_[0] = POINT{r.left, r.top};
    outline_[1] = POINT{r.right - 1, r.top};
    outline_[2] = POINT{r.right - 1, r.bottom - 1};
    outline_[3] = POINT{r.left, r.bottom - 1};
    outline_[4] = outline_[0];
    poleTop_ = POINT{r.right - 1, r.bottom};
    poleFoot_ = POINT{r.right - 1, place.y0};
    ToLogical(dc, flag_);
    ToLogical(dc, quarter1_);
    ToLogical(dc, quarter4_);
    ToLogical(dc, outline_, 5);
    ToLogical(dc, &poleTop_, 1);
    ToLogical(dc, &poleFoot_, 1);
    SetRect(flag_);
}

void PlanAllocationWarningFlagGraphic::Paint(CDC& dc)
{
    const bool partly = held_->IsPartlyStaffed(nullptr);
    Tools tools(dc, partly ? RGB(0, 0, 0) : RGB(255, 0, 0), true);
    dc.Rectangle(&flag_);
    dc.MoveTo(poleTop_);
    dc.LineTo(poleFoot_);
    if (!partly) return;
    const ColourValue yellow(255, 255, 0);
    FillBar(dc, quarter1_, yellow);
    FillBar(dc, quarter4_, yellow);
    // The fills may cover the border, so it is drawn again on top; the fifth point closes it,
    // which Polyline does not do itself.
    dc.Polyline(outline_, 5);
}
