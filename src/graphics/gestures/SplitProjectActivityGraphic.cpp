/*
 * Lays out, draws and hit-tests the split marker. LocateSelf lets a visitor write the box and the
 * points for the given context, and DrawSelf repeats that before each paint. ContainsPoint and
 * IntersectsRect answer from the last layout, so until the first one they test all-zero geometry.
 */
#include "graphics/gestures/SplitProjectActivityGraphic.h"

#include "core/projects/ProjectActivity.h"
#include "graphics/RectGeometry.h"
#include "graphics/gestures/SetupSplitActivityCursor.h"
#include "graphics/pictures/ParentItemKey.h"
#include "graphics/pictures/PolygonTools.h"
#include "interaction/gestures/SplitProjectActivityScenario.h"
#include "platform/mfc/CDC.h"
#include "platform/win/gdi/GdiConstants.h"

template <class TimeT> bool SplitProjectActivityGraphic<TimeT>::ContainsPoint(POINT point)
{
    // Four points for three corners: the last one closes the outline.
    return PolygonContains(points_, 4, point);
}

template <class TimeT> bool SplitProjectActivityGraphic<TimeT>::IntersectsRect(const RECT& rect)
{
    return RectsOverlap(rect, bounds_);
}

template <class TimeT> int SplitProjectActivityGraphic<TimeT>::GetItemKey()
{
    return ParentItemKey(*this);
}

template <class TimeT> void SplitProjectActivityGraphic<TimeT>::LocateSelf(CDC& dc)
{
    SetupSplitActivityCursor<TimeT> setup(dc, bounds_, points_);
    // Accept picks the visitor's method for an ordinary activity or an Abe, so the marker never
    // asks which it has.
    activity_->Accept(setup);
}

template <class TimeT> void SplitProjectActivityGraphic<TimeT>::DrawSelf(CDC& dc)
{
    LocateSelf(dc);
    PolygonTools tools(dc, RGB(0, 0, 0), true, WHITE_PEN);
    dc.Polygon(points_, 4);
}

template <class TimeT>
Scenario* SplitProjectActivityGraphic<TimeT>::OnButtonDown(UINT, POINT, IPlanView* view,
                                                           ScenarioActivated* press)
{
    return new SplitProjectActivityScenario<TimeT>(view, press, this, activity_);
}

// The method bodies are visible only here, so another time type needs a line here and an extern
// one in the header.
template class SplitProjectActivityGraphic<Time>;
template class SplitProjectActivityGraphic<TimeSpan>;
