/*
 * Places, draws and hit-tests the triangle and offers its menu entries and the drag. LayOut
 * computes the shape from the decision period for the given context; drawing and locating both go
 * through it, and hit tests use the points it left behind. The position is thus never older than
 * the last layout, and a changed period shows at the next one.
 */
#include "graphics/decision-points/DecisionPointGraphic.h"

#include "controls/PopupMenuClient.h"
#include "core/projects/DecisionPoint.h"
#include "graphics/decision-points/MenuDeleteDecisionPointCommand.h"
#include "graphics/decision-points/MenuEditDecisionPointCommand.h"
#include "graphics/pictures/ParentItemKey.h"
#include "graphics/pictures/PolygonTools.h"
#include "graphics/pictures/RowMinutes.h"
#include "interaction/gestures/MoveDecisionPointScenario.h"
#include "platform/mfc/CDC.h"

#include <new>

namespace
{
constexpr LONG MarkerTop = 75;
constexpr LONG MarkerBottom = 100;
constexpr int Noon = 720;
constexpr LONG ApexShift = 2;
} // namespace

template <class TimeT> bool DecisionPointGraphic<TimeT>::ContainsPoint(POINT point)
{
    return PolygonContains(triangle_, 4, point);
}

template <class TimeT> int DecisionPointGraphic<TimeT>::GetItemKey()
{
    return ParentItemKey(*this);
}

template <class TimeT> RECT DecisionPointGraphic<TimeT>::GetReach()
{
    const LONG x0 = RowMinutes(point_->DecisionPeriod().From()) + Noon;
    // One unit wide, because a rectangle with equal left and right counts as empty.
    return RECT{x0, MarkerTop, x0 + 1, MarkerBottom};
}

template <class TimeT> void DecisionPointGraphic<TimeT>::LayOut(CDC& dc)
{
    // The row counts in minutes, so a day that begins at 1440 has its noon at 1440 + 720 = 2160.
    const LONG x0 = RowMinutes(point_->DecisionPeriod().From()) + Noon;
    RECT place{x0, MarkerTop, x0, MarkerBottom};
    // The shape is built in pixels so that its base is about as wide as it is high at any
    // horizontal scale. With an apex at pixel 200 and a height of 12, the apex moves to 198 and
    // the base runs from 192 to 204.
    dc.LPtoDP(&place);
    const LONG h = place.bottom - place.top;
    place.left -= ApexShift;
    triangle_[0] = POINT{place.left - h / 2, place.bottom};
    triangle_[1] = POINT{place.left, place.top};
    triangle_[2] = POINT{place.left + h / 2, place.bottom};
    triangle_[3] = triangle_[0];
    // Back to logical units, which Polygon and the hit test work in.
    dc.DPtoLP(triangle_, 4);
    bounds_ = RECT{triangle_[0].x + 1, triangle_[1].y + 2, triangle_[2].x - 1, triangle_[2].y - 2};
}

// A marker that was never drawn stays where nothing hits it.
template <class TimeT> void DecisionPointGraphic<TimeT>::LocateSelf(CDC& dc)
{
    if (drawn_) LayOut(dc);
}

template <class TimeT> void DecisionPointGraphic<TimeT>::DrawSelf(CDC& dc)
{
    LayOut(dc);
    drawn_ = true;
    PolygonTools tools(dc, MarkerColour(), true);
    dc.Polygon(triangle_, 4);
}

template <class TimeT>
Scenario* DecisionPointGraphic<TimeT>::OnButtonDown(UINT, POINT, IPlanView* view, ScenarioActivated* press)
{
    return NewMoveDecisionPointScenario<TimeT>(view, press, this);
}

template <class TimeT> void DecisionPointGraphic<TimeT>::AddMenuEntries(PopupMenuClient& client)
{
    client.Add(new MenuEditDecisionPointCommand<TimeT>(point_, 0));
    client.Add(new MenuDeleteDecisionPointCommand<TimeT>(point_, 1));
}

template <class TimeT> PopupMenuCommand* DecisionPointGraphic<TimeT>::CreateDefaultMenuCommand()
{
    // The nothrow form gives null when memory runs out, so the caller must be ready for that.
    return new (std::nothrow) MenuEditDecisionPointCommand<TimeT>(point_, 0);
}

template class DecisionPointGraphic<Time>;
template class DecisionPointGraphic<TimeSpan>;
