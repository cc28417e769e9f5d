/*
 * Drives a drag over whole days from press to release. Begin starts the capture, scrolling, frame
 * and box; MouseMove recomputes range and count when the day changes; EndFeedback undoes it all
 * before Commit runs. Derived classes supply limits, text and the final command through the
 * virtual hooks.
 */
#include "interaction/gestures/DayBandScenario.h"

#include "core/time/CalendarDays.h"
#include "core/time/WorkingDayWalk.h"
#include "interaction/gestures/SetEarliestDay.h"
#include "platform/win/base/KeyState.h"
#include "views/planview/IPlanView.h"

#include <algorithm>

namespace
{
constexpr int BoxAboveBand = 14;
} // namespace

template <class TimeT>
DayBandScenario<TimeT>::DayBandScenario(IPlanView* view, ScenarioActivated* activation, bool firstMoveCounts)
    : Scenario(view, activation), forceUpdate_(firstMoveCounts ? 1 : 0), band_(view)
{
    SetEarliestDay(previousDay_);
}

template <class TimeT> DayBandScenario<TimeT>::~DayBandScenario()
{
    // EndFeedback uses none of the derived hooks, so it can run here, where the derived part is
    // already gone.
    if (begun_ && !ended_) EndFeedback();
}

template <class TimeT> int DayBandScenario<TimeT>::Begin(UINT, int x, int y)
{
    IPlanView* view = GetView();
    view->CaptureMouse();
    view->StartAutoScroll();
    // Must precede DayAt and Start, which work on the row set here.
    band_.SetRowAt(x, y);
    startDay_ = currentDay_ = band_.DayAt(x, y);
    range_ = Days::Intersect(Days(startDay_, MoveDays(startDay_, 1)), AllowedDays());
    band_.Start(range_, RowPeriod(), y);
    infoBox_.SetBox(RECT{0, 0, BoxWidth(), BoxAboveBand});
    infoBox_.Begin();
    begun_ = 1;
    return 1;
}

template <class TimeT> void DayBandScenario<TimeT>::MouseMove(UINT, int x, int y)
{
    if (cancelled_ || !begun_ || ended_) return;
    currentDay_ = band_.DayAt(x, y);
    if (currentDay_ == previousDay_ && !forceUpdate_) return;
    forceUpdate_ = 0;
    previousDay_ = currentDay_;
    const Day<TimeT> early = std::min(startDay_, currentDay_);
    const Day<TimeT> late = std::max(startDay_, currentDay_);
    // The end is exclusive, hence the extra day: pressed on day 5 and now on day 3, the band runs
    // from 3 up to 6 and still covers day 5.
    range_ = Days::Intersect(Days(early, MoveDays(late, 1)), AllowedDays());
    band_.Follow(range_);
    ignoreWeekends_ = (GetAsyncKeyState(VK_SHIFT) & 0x8000) ? 1 : 0;
    dayCount_ = CountWorkingDays(range_, ignoreWeekends_);
    infoBox_.SetText(InfoText());
    const RECT& frame = band_.GetFrame();
    boxPoint_ = POINT{currentDay_ < startDay_ ? frame.left : frame.right, frame.top - BoxAboveBand};
    infoBox_.MoveTo(GetView()->GetWindow(), boxPoint_);
}

template <class TimeT> void DayBandScenario<TimeT>::EndFeedback()
{
    // Set first, so that later moves, releases and the destructor do not repeat the cleanup.
    ended_ = 1;
    infoBox_.End();
    band_.End();
    GetView()->StopAutoScroll();
    GetView()->ReleaseMouse();
}

template <class TimeT> void DayBandScenario<TimeT>::ButtonUp(UINT, int, int)
{
    if (cancelled_ || !begun_ || ended_) return;
    EndFeedback();
    // The count stays 0 until a move has counted, so a press and release without one commits
    // nothing.
    if (!range_.IsValid() || range_.IsEmpty() || dayCount_ == 0) return;
    Commit();
}

template <class TimeT> void DayBandScenario<TimeT>::Cancel()
{
    if (cancelled_) return;
    cancelled_ = 1;
    if (begun_ && !ended_) EndFeedback();
}

template class DayBandScenario<Time>;
template class DayBandScenario<TimeSpan>;
