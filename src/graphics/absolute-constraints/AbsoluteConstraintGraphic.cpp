/*
 * Draws the triangle of an absolute constraint and tests hits on it. LayOut computes the corners
 * that Paint and ContainsPoint then use, so it has to run first.
 */
#include "graphics/absolute-constraints/AbsoluteConstraintGraphic.h"

#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/ProjectActivity.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/ColorRef.h"

template <class TimeT>
AbsoluteConstraintGraphic<TimeT>::AbsoluteConstraintGraphic(FlagSpaceProvider* provider,
                                                            AbsoluteConstraint<TimeT>* constraint)
    : WarningFlagGraphic(provider, Key), constraint_(constraint)
{
}

template <class TimeT> int AbsoluteConstraintGraphic<TimeT>::GetWidth()
{
    // Multiplying before dividing keeps the fraction: a base width of 24 gives 336 / 12 = 28,
    // where 14 / 12 alone would round to 1.
    return (14 * WarningFlagGraphic::GetWidth()) / 12;
}

template <class TimeT> RECT AbsoluteConstraintGraphic<TimeT>::GetRect()
{
    // Left and right are both the end, so the strip has no width of its own.
    const LONG end = constraint_->GetActivity()->GetDayRange().To().AsTime().ToMinutes();
    return RECT{end, 0, end, 40};
}

template <class TimeT> bool AbsoluteConstraintGraphic<TimeT>::ContainsPoint(POINT point)
{
    return PolygonContains(triangle_, 4, point);
}

// The place handed in is that of a square flag; the marker's own place is wider, and its point
// stands in the place's middle.
template <class TimeT> void AbsoluteConstraintGraphic<TimeT>::LayOut(CDC& dc, const Place& place)
{
    // For a height of 24 the width is 28 and the point stands 28 * 7 / 12 = 16 to the right of the
    // place's left edge.
    const LONG w = (14 * place.h) / 12;
    const LONG x0 = place.x0 + (w * 7) / 12;
    const LONG half = place.Twelfths(6);
    triangle_[0] = POINT{x0, place.y0};
    triangle_[1] = POINT{x0 - half, place.y0 - half};
    triangle_[2] = POINT{x0 + half, place.y0 - half};
    triangle_[3] = triangle_[0];
    // Converted last, since the corners are worked out in device units.
    ToLogical(dc, triangle_, 4);
}

template <class TimeT> void AbsoluteConstraintGraphic<TimeT>::Paint(CDC& dc)
{
    Tools tools(dc, constraint_->DaysOutside() != 0 ? RGB(255, 0, 0) : RGB(0, 255, 0), true);
    dc.Polygon(triangle_, 4);
}

template class AbsoluteConstraintGraphic<Time>;
