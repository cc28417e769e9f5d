/*
 * Runs the split gesture on one row. The constructor lets the activity choose a behaviour, which
 * supplies cursor and command. Begin removes the marker, captures the mouse and clips the cursor
 * to the inner days; ButtonUp undoes this through End, then limits the day to the range and runs
 * the command. begun_ is set exactly while capture and clip are held, so release, cancel and
 * destructor end them just once.
 */
#include "interaction/gestures/SplitProjectActivityScenario.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "core/framework/UndoRegistry.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/CalendarDays.h"
#include "graphics/gestures/SplitProjectActivityGraphic.h"
#include "graphics/pictures/RowMinutes.h"
#include "interaction/InteractionCursors.h"
#include "interaction/gestures/CreateSplitScenarioBehaviour.h"
#include "interaction/gestures/DayFromMinutes.h"
#include "interaction/gestures/DayUnderCursor.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/messages/Input.h"
#include "platform/win/windows/Resources.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/IPlanView.h"

#include <algorithm>

namespace
{
constexpr LONG BarTop = 40;
} // namespace

template <class TimeT>
SplitProjectActivityScenario<TimeT>::SplitProjectActivityScenario(IPlanView* view,
                                                                  ScenarioActivated* activation,
                                                                  SplitProjectActivityGraphic<TimeT>* marker,
                                                                  ProjectActivity<TimeT>* activity)
    : Scenario(view, activation), activity_(activity), marker_(marker), gridRow_(marker->GetItemKey())
{
    CreateSplitScenarioBehaviour<TimeT> create(behaviour_);
    // Accept fills behaviour_ through the visitor; the next line dereferences it, so the order
    // matters.
    activity_->Accept(create);
    splitCursor_ = LoadInteractionCursor(behaviour_->GetCursorId());
}

template <class TimeT> SplitProjectActivityScenario<TimeT>::~SplitProjectActivityScenario()
{
    if (begun_) End();
}

template <class TimeT> int SplitProjectActivityScenario<TimeT>::Begin(UINT, int, int)
{
    // A range from day 3 to day 5 passes, as 4 < 5, and can be split at day 4 only; from day 3 to
    // day 4 it is refused.
    const Range<Day<TimeT>> range = activity_->GetDayRange();
    // Nothing to split off without a day between the first and the end.
    if (!(MoveDays(range.From(), 1) < range.To())) return 0;
    IPlanView* view = GetView();
    CWnd* window = view->GetWindow();

    // The rectangle must be read before the marker is deleted; it is needed to repaint the place
    // where the marker was.
    RECT bounds = marker_->GetRect();
    marker_->Delete();
    marker_ = nullptr;
    view->RowToClientRect(gridRow_, bounds);
    InvalidateRect(window->m_hWnd, &bounds, TRUE);
    // Repaints at once instead of waiting for the next paint message, so the marker is gone as the
    // drag starts.
    UpdateWindow(window->m_hWnd);

    view->CaptureMouse();
    SetCursor(splitCursor_);
    GetClipCursor(&savedClip_);
    // A refused Begin returns before this point, so the destructor then has no capture or clip to
    // give back.
    begun_ = 1;

    // The starts of the second and the last day, in item units; To is the end of the range, so one
    // day before it is the last day's start.
    POINT a{RowMinutes(MoveDays(range.From(), 1)), BarTop};
    POINT b{RowMinutes(MoveDays(range.To(), -1)), BarTop};
    {
        MappedWindowDC itemDC(view->CreateItemDCSetup(gridRow_), window);
        itemDC->LPtoDP(&a);
        itemDC->LPtoDP(&b);
    }
    RECT extent{};
    view->GetRowLineExtent(gridRow_, extent);
    // The clip's right edge is outside it: one more pixel lets the cursor reach the last day's start.
    clip_ = RECT{std::max(extent.left + 1, a.x), a.y, std::min(extent.right - 1, b.x + 1), a.y + 1};
    // Row pixels become client pixels and then the screen coordinates ClipCursor needs.
    view->RowToClientRect(gridRow_, clip_);
    window->ClientToScreen(&clip_);
    ClipCursor(&clip_);
    return 1;
}

template <class TimeT> void SplitProjectActivityScenario<TimeT>::End()
{
    // Cleared first, so that any call arriving while the mouse is released finds the gesture over.
    begun_ = 0;
    ClipCursor(&savedClip_);
    GetView()->ReleaseMouse();
}

template <class TimeT> Day<TimeT> SplitProjectActivityScenario<TimeT>::DayAt(int x, int y)
{
    IPlanView* view = GetView();
    POINT point{x, y};
    // DayAtRowPoint expects row coordinates, but the mouse messages deliver client ones.
    view->ClientToRow(point);
    return DayAtRowPoint<TimeT>(*view, gridRow_, point, view->GetWindow());
}

template <class TimeT> void SplitProjectActivityScenario<TimeT>::ButtonUp(UINT, int x, int y)
{
    if (!begun_) return;
    // Clip and capture are given back before the command runs, whatever the release leads to.
    End();
    const Range<Day<TimeT>> range = activity_->GetDayRange();
    const Day<TimeT> first = MoveDays(range.From(), 1);
    const Day<TimeT> last = MoveDays(range.To(), -1);
    // The range is read anew at the release; std::clamp needs ordered bounds. For days 3 to 8 they
    // are 4 and 7, so a release at day 9 splits at 7.
    if (last < first) return;
    // The first part keeps one day at least and the second gets one: a release beside the bar
    // counts as at its nearest inside day.
    const Day<TimeT> day = std::clamp(DayAt(x, y), first, last);
    if (Command* command = behaviour_->CreateCommand(day)) DoCommand(command);
}

template <class TimeT> void SplitProjectActivityScenario<TimeT>::Cancel()
{
    if (begun_) End();
}

template class SplitProjectActivityScenario<Time>;
template class SplitProjectActivityScenario<TimeSpan>;
