/*
 * Supplies the choices for resizing a project activity's bar: which edge a press takes, whether
 * all days count, which related activities are held and where drawing starts. Prepare collects the
 * held neighbours in marked_, which Held returns, and Unprepare empties it. The destructor cancels
 * the gesture itself because the drawing window is a member and is gone by the time the base
 * destructor runs.
 */
#include "interaction/ResizeProjectActivityTimeScenario.h"

#include "core/ProjectActivity.h"
#include "core/RelativeConstraint.h"
#include "platform/win/Input.h"
#include "platform/win/WinMessages.h"

#include <cstdlib>

ResizeProjectActivityTimeScenario::ResizeProjectActivityTimeScenario(IPlanView* view,
                                                                     ScenarioActivated* activation,
                                                                     Graphic* bar,
                                                                     ProjectActivity<Time>* activity)
    : ResizeProjectActivityScenario<Time>(view, activation, bar, activity), drawingWnd_(view)
{
}

ResizeProjectActivityTimeScenario::~ResizeProjectActivityTimeScenario()
{
    // The items go back and the flags are cleared before the drawing window goes.
    Cancel();
}

int ResizeProjectActivityTimeScenario::ChooseStartEdge(const Days& range, Time& current)
{
    const Time start = range.From().AsTime();
    const Time end = range.To().AsTime();
    // The start is tested first, so a range whose bounds coincide yields the start edge.
    if (current == start) return 1;
    if (current == end) return 0;
    const int toStart = std::abs(Time::Difference(start, current).Days());
    const int toEnd = std::abs(Time::Difference(end, current).Days());
    // In a range from day 10 to day 20, day 14 takes the start (4 against 6) and day 15 the end (5
    // against 5). The pressed time then jumps to the chosen edge.
    const int startEdge = toStart < toEnd ? 1 : 0;
    current = startEdge ? start : end;
    return startEdge;
}

int ResizeProjectActivityTimeScenario::CountsAllDays()
{
    return (pressFlags_ & MK_SHIFT) ? 1 : 0;
}

void ResizeProjectActivityTimeScenario::Prepare()
{
    // A dragged end holds the predecessors, a dragged start the successors; without relations both.
    auto hold = [this](ProjectActivity<Time>* neighbour) {
        if (neighbour) marked_.push_back(neighbour);
    };
    ProjectActivity<Time>* activity = GetActivity();
    // The neighbour is the left side of an incoming constraint and the right side of an outgoing
    // one. An activity linked by several constraints is entered once for each.
    if (!IsStartEdge() || !RespectsRelations())
        for (RelativeConstraint<Time>* constraint : activity->IncomingRef())
            hold(constraint->GetLhs());
    if (IsStartEdge() || !RespectsRelations())
        for (RelativeConstraint<Time>* constraint : activity->OutgoingRef())
            hold(constraint->GetRhs());
}

void ResizeProjectActivityTimeScenario::Unprepare()
{
    marked_.clear();
}

POINT ResizeProjectActivityTimeScenario::DrawingOrigin()
{
    const RECT& area = drawingWnd_.GetArea();
    return POINT{area.left, area.top};
}
