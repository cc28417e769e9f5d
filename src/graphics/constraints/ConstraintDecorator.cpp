/*
 * Wraps a project bar and adds a square handle near its right end, where a press starts a
 * constraint from the bar's activity. Draw and Locate both let the base class do its part and then
 * place the handle through LayOutHandle. The cursor and press handlers test against that stored
 * square, so neither can hit the handle until Draw or Locate has run. Presses elsewhere go to the
 * inner bar.
 */
#include "graphics/constraints/ConstraintDecorator.h"

#include "core/time/Time.h"
#include "graphics/projects/ProjectGraphic.h"
#include "interaction/gestures/CreateConstraintScenario.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/ColorRef.h"
#include "platform/win/base/Rect.h"
#include "platform/win/gdi/FrameDrawing.h"

#include <algorithm>

namespace
{
// All three are device pixels: the gap to the bar's edges, the cap on the handle's side, and half
// the side of the white spot.
constexpr LONG Inset = 2;
constexpr LONG LargestSide = 12;
constexpr LONG Spot = 3;
} // namespace

template <class TimeT>
ConstraintDecorator<TimeT>::ConstraintDecorator(ProjectGraphic<TimeT>* bar)
    : Decorator(bar), activity_(bar ? bar->GetActivity() : nullptr)
{
}

template <class TimeT> int ConstraintDecorator<TimeT>::AcceptAll(Visitor* visitor)
{
    // A visitor that answers nonzero here ends the walk before the inner bar is reached.
    if (Accept(visitor)) return 1;
    return GetInner() ? GetInner()->AcceptAll(visitor) : 0;
}

template <class TimeT> void ConstraintDecorator<TimeT>::Draw(CDC& dc)
{
    Decorator::Draw(dc);
    // Too low a bar has no handle, so no press starts a constraint there.
    if (!LayOutHandle(dc)) return;
    const LONG side = handle_.right - handle_.left;
    const POINT centre{handle_.left + side / 2, handle_.top + side / 2};
    RECT spot{centre.x - Spot, centre.y - Spot, centre.x + Spot, centre.y + Spot};
    dc.DPtoLP(&spot);
    dc.FillSolidRect(&spot, RGB(255, 255, 255));
    // DPtoLP converts in place, so a copy is drawn; handle_ has to stay in device units for
    // InHandle.
    RECT edge = handle_;
    dc.DPtoLP(&edge);
    dc.DrawEdge(&edge, EDGE_SUNKEN, BF_RECT);
}

template <class TimeT> void ConstraintDecorator<TimeT>::Locate(CDC& dc)
{
    Decorator::Locate(dc);
    LayOutHandle(dc);
}

template <class TimeT> bool ConstraintDecorator<TimeT>::LayOutHandle(CDC& dc)
{
    RECT bar = GetRect();
    dc.LPtoDP(&bar);
    const LONG right = bar.right - Inset;
    // A bar 20 pixels high leaves 20 - 4 = 16, capped to 12; one 10 high gives 6; at 4 or less
    // there is no handle.
    const LONG side = std::min(bar.bottom - bar.top - 2 * Inset, LargestSide);
    if (side <= 0) {
        // Clears the square of an earlier layout, which would otherwise still take presses.
        handle_ = RECT{};
        return false;
    }
    handle_ = RECT{right - side, bar.top + Inset, right, bar.top + Inset + side};
    return true;
}

template <class TimeT> Graphic* ConstraintDecorator<TimeT>::FindAt(POINT point)
{
    Graphic* bar = GetInner();
    if (!bar) return nullptr;
    return bar->ContainsPoint(point) ? this : bar->FindAt(point);
}

template <class TimeT> int ConstraintDecorator<TimeT>::GetCursorId(POINT point)
{
    if (InHandle(point)) return 0;
    return Decorator::GetCursorId(point);
}

template <class TimeT>
Scenario* ConstraintDecorator<TimeT>::OnButtonDown(UINT flags, POINT point, IPlanView* view,
                                                   ScenarioActivated* press)
{
    if (InHandle(point)) return new CreateConstraintScenario<TimeT>(view, press, activity_);
    return GetInner() ? GetInner()->OnButtonDown(flags, point, view, press) : nullptr;
}

template <class TimeT> bool ConstraintDecorator<TimeT>::InHandle(POINT point) const
{
    // PtInRect leaves out the right and bottom edges, so an empty handle contains no point.
    return PtInRect(&handle_, point) != FALSE;
}

// The header declares these two as extern templates, so their members are generated here; another
// TimeT would not link.
template class ConstraintDecorator<Time>;
template class ConstraintDecorator<TimeSpan>;
