/*
 * Draws the bar of a project activity and turns a press on it into a resize or drag scenario. The
 * constructor hangs a caption graphic on the bar, and the caption asks the bar back for its text
 * through GetText. DrawSelf goes through StoreBarRect, which records the device rectangle used for
 * hit testing and returns the logical one to fill. Where plan and template bars differ, TimeT
 * picks the scenario at compile time.
 */
#include "graphics/projects/ProjectGraphic.h"

#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/pictures/RowMinutes.h"
#include "graphics/projects/ProjectTextGraphic.h"
#include "interaction/bars/ResizeProjectActivityTimeScenario.h"
#include "interaction/bars/SelectDragScenario.h"
#include "platform/mfc/CDC.h"
#include "platform/win/gdi/GdiConstants.h"

#include <algorithm>
#include <type_traits>

namespace
{
constexpr LONG BarTop = 40;
constexpr LONG BarBottom = 100 - 25;
constexpr COLORREF InvalidColour = 0xFFFFFFFF;
} // namespace

template <class TimeT>
ProjectGraphic<TimeT>::ProjectGraphic(ProjectActivity<TimeT>* activity)
    : ObjectGraphic<ProjectActivity<TimeT>, ProjectGraphicBase>(activity)
{
    // The caption's constructor only stores the pointer, so it may be given a bar still under
    // construction; GetText is not called until later.
    this->AddChild(new ProjectTextGraphic(this));
}

template <class TimeT> RECT ProjectGraphic<TimeT>::GetRect()
{
    const auto days = GetActivity()->GetDayRange();
    return RECT{RowMinutes(days.From()), BarTop, RowMinutes(days.To()), BarBottom};
}

template <class TimeT> RECT ProjectGraphic<TimeT>::GetReach()
{
    // Only the horizontal extent grows; top and bottom stay those of the bar. A bar from 600 to
    // 1200 with a child from 560 to 590 reaches from 560 to 1200.
    RECT reach = GetRect();
    for (Graphic* child : this->GetChildren()) {
        const RECT r = child->GetReach();
        // An empty rectangle at 0 would otherwise pull the left edge to 0.
        if (!HasArea(r)) continue;
        // The inner min and max allow for a child whose left and right are swapped.
        reach.left = std::min(reach.left, std::min(r.left, r.right));
        reach.right = std::max(reach.right, std::max(r.left, r.right));
    }
    return reach;
}

template <class TimeT> ColourValue ProjectGraphic<TimeT>::GetColour()
{
    const COLORREF c = static_cast<COLORREF>(GetActivity()->GetProject()->ColorRef());
    return ColourValue{GetRValue(c), GetGValue(c), GetBValue(c)};
}

template <class TimeT> void ProjectGraphic<TimeT>::DrawSelf(CDC& dc)
{
    const RECT bar = this->StoreBarRect(dc);
    const COLORREF colour = this->GetColour().ToColorRef();
    const COLORREF previous = dc.SetBkColor(colour);
    // With ETO_OPAQUE and no text, GDI just fills the rectangle with the background colour, which
    // is why that colour is set first.
    dc.ExtTextOut(bar.left, bar.top, ETO_OPAQUE, &bar, "", 0, nullptr);
    // SetBkColor answers this value when it fails, and then there is no earlier colour to put
    // back.
    if (previous != InvalidColour) dc.SetBkColor(previous);
    // The marker is placed from the rectangle StoreBarRect has just recorded, so it has to come
    // after that call.
    if (GetActivity()->GetProject()->IsLastActivity(GetActivity())) this->DrawLastActivityMarker(dc, colour);
}

template <class TimeT> int ProjectGraphic<TimeT>::CanDrag()
{
    return GetActivity()->CanMove() ? 1 : 0;
}

template <class TimeT> std::string ProjectGraphic<TimeT>::GetText()
{
    return GetActivity()->Caption().Chars();
}

template <class TimeT>
Scenario* ProjectGraphic<TimeT>::StartResize(UINT, POINT, IPlanView* view, ScenarioActivated* press)
{
    // The branch not taken is discarded at compile time, so each scenario only has to accept the
    // activity type of its own instantiation.
    if constexpr (std::is_same_v<TimeT, Time>)
        return new ResizeProjectActivityTimeScenario(view, press, this, GetActivity());
    else
        return new ResizeProjectActivityScenario<TimeSpan>(view, press, this, GetActivity());
}

template <class TimeT>
Scenario* ProjectGraphic<TimeT>::StartDrag(UINT, POINT point, IPlanView* view, ScenarioActivated* press)
{
    if constexpr (std::is_same_v<TimeT, Time>)
        return CreateSelectDragScenario(view, press, GetActivity(), point.x, point.y);
    else
        return CreateDragTemplateActivityScenario(view, press, GetActivity(), point.x, point.y);
}

// The member definitions are visible only here and the header declares both instantiations extern,
// so a further time type needs its own line in both places.
template class ProjectGraphic<Time>;
template class ProjectGraphic<TimeSpan>;
