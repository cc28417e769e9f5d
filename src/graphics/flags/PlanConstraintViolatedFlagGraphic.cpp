/*
 * Draws a red pennant and uses its polygon for hit tests. LayOut stores the shape in logical
 * coordinates, which both Paint and ContainsPoint rely on, so points to test must be logical too.
 */
#include "graphics/flags/PlanConstraintViolatedFlagGraphic.h"

#include "platform/mfc/CDC.h"
#include "platform/win/base/ColorRef.h"

PlanConstraintViolatedFlagGraphic::PlanConstraintViolatedFlagGraphic(FlagSpaceProvider* provider,
                                                                     ProjectActivity<Time>* held)
    : WarningFlagGraphic(provider, Key), held_(held)
{
}

bool PlanConstraintViolatedFlagGraphic::ContainsPoint(POINT point)
{
    return PolygonContains(points_, 4, point);
}

void PlanConstraintViolatedFlagGraphic::LayOut(CDC& dc, const Place& place)
{
    const LONG px = place.x0 + place.Twelfths(9);
    // Taking Twelfths(n) as n and the origin as 0, the corners are (9, -10), (1, -6) and (9, -2),
    // so the pennant points left from its pole.
    points_[0] = POINT{px, place.y0 - place.Twelfths(10)};
    points_[1] = POINT{px - place.Twelfths(8), place.y0 - place.Twelfths(6)};
    points_[2] = POINT{px, place.y0 - place.Twelfths(2)};
    points_[3] = points_[0];
    foot_ = POINT{px, place.y0};
    RECT bounds{points_[1].x, points_[0].y, points_[0].x, points_[2].y};
    ToLogical(dc, points_, 4);
    ToLogical(dc, &foot_, 1);
    ToLogical(dc, bounds);
    SetRect(bounds);
}

void PlanConstraintViolatedFlagGraphic::Paint(CDC& dc)
{
    Tools tools(dc, RGB(255, 0, 0), false);
    dc.Polygon(points_, 4);
    dc.MoveTo(points_[0]);
    dc.LineTo(foot_);
}
