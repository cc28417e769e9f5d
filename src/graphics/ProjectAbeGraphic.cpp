/*
 * Draws the patterned bar of a ProjectActivityAbe and tests points and rectangles against it. The
 * logical rectangle is worked out from the activity at each call, so a changed period shows
 * without an update; one unit across is one minute, for dates and for time spans alike.
 */
#include "graphics/ProjectAbeGraphic.h"

#include "commands/ProjectActivityAbe.h"
#include "platform/mfc/CBrush.h"
#include "platform/mfc/CDC.h"

#include <QtGlobal>

// The pattern is compiled into this library; a static library's resources are registered by hand.
static void LoadGraphicsResources()
{
    // The static initialiser runs once, however many bars are built. Q_INIT_RESOURCE must not be
    // used inside a namespace, so this function stays out of the unnamed one below.
    static const bool loaded = [] {
        Q_INIT_RESOURCE(GraphicsResources);
        return true;
    }();
    (void)loaded;
}

namespace
{
constexpr int AbePatternBitmap = 334;
constexpr LONG BarTop = 10;
constexpr LONG BarBottom = 35;

LONG Minutes(const Day<Time>& day)
{
    return day.AsTime().ToMinutes();
}
LONG Minutes(const Day<TimeSpan>& day)
{
    return day.AsTimeSpan().GetMinutes();
}
} // namespace

template <class TimeT>
ProjectAbeGraphic<TimeT>::ProjectAbeGraphic(ProjectActivityAbe<TimeT>* abe)
    : ObjectGraphic<ProjectActivityAbe<TimeT>, ProjectGraphicBase>(abe)
{
    LoadGraphicsResources();
    pattern_.LoadBitmap(AbePatternBitmap);
}

template <class TimeT> RECT ProjectAbeGraphic<TimeT>::GetRect()
{
    const ProjectActivityAbe<TimeT>& abe = *GetAbe();
    // A period from minute 1440 to minute 4320 gives {1440, 10, 4320, 35}.
    return RECT{Minutes(abe.From()), BarTop, Minutes(abe.To()), BarBottom};
}

template <class TimeT> bool ProjectAbeGraphic<TimeT>::ContainsPoint(POINT point)
{
    const RECT r = GetRect();
    // Right and bottom edges lie outside: y = 10 hits and y = 35 misses, and where two bars meet
    // only the later one is hit.
    return point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom;
}

template <class TimeT> bool ProjectAbeGraphic<TimeT>::IntersectsRect(const RECT& rect)
{
    const RECT r = GetRect();
    return rect.left < r.right && r.left < rect.right && rect.top < r.bottom && r.top < rect.bottom;
}

template <class TimeT> void ProjectAbeGraphic<TimeT>::DrawSelf(CDC& dc)
{
    RECT bar = GetRect();
    // The gap of one pixel at each end has to be cut in device units, as a logical unit is a
    // minute. A bar from pixel 100 to 148 is stored and filled as 101 to 147.
    dc.LPtoDP(&bar);
    bar.left += 1;
    bar.right -= 1;
    this->SetBarRect(bar);
    dc.DPtoLP(&bar);
    CBrush pattern(&pattern_);
    dc.FillRect(&bar, &pattern);
}

template <class TimeT> int ProjectAbeGraphic<TimeT>::CanDrag()
{
    return GetAbe()->CanMove() ? 1 : 0;
}

template <class TimeT>
bool ProjectAbeGraphic<TimeT>::ShowsActivity(const ProjectActivity<TimeT>* activity) const
{
    const ProjectActivityAbe<TimeT>* abe = GetAbe();
    // Without the null test, a null argument would match an abe that decorates nothing.
    return activity && (abe == activity || abe->GetDecorated() == activity);
}

// The template bodies are only in this source file, so other files can link just these two
// instantiations.
template class ProjectAbeGraphic<Time>;
template class ProjectAbeGraphic<TimeSpan>;
