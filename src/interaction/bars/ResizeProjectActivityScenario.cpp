/*
 * Runs the drag of one activity edge from midnight to midnight. Begin fixes the edge, the reach in
 * days and the cursor clip, then lifts the plan items into a graph. Each mouse move is rounded and
 * clamped to a reachable day, and only a change of day places the activities again and redraws
 * their frames. Release and cancel both go through End, which puts the items back and undoes what
 * Begin set up; only a release that is accepted or forced yields a command. The current day, the
 * verdict of the last step and the frames on screen are the state these steps share.
 */
#include "interaction/bars/ResizeProjectActivityScenario.h"

#include "commands/activity-dates/ResizeProjectActivityCommandPolicy.h"
#include "commands/composite/CommandHooks.h"
#include "commands/projects/ProjectCompositeCommand.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/CalendarDays.h"
#include "core/time/WorkingDayWalk.h"
#include "graphics/Graphic.h"
#include "graphics/pictures/FindPictureRow.h"
#include "graphics/selection/SelectionHandler.h"
#include "interaction/bars/WorkingDayEdgeLimits.h"
#include "interaction/gestures/DayFromMinutes.h"
#include "platform/mfc/CClientDC.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/base/Rect.h"
#include "platform/win/messages/Input.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/IPlanView.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <type_traits>

namespace
{
constexpr int kResizeCursor = 213;
constexpr int kBlockedCursor = 307;
constexpr int kRefusedArrow = 262;
// The sizes double as a flag: a zero width tells DrawFrames that no frame is wanted.
constexpr SIZE kFrame{3, 3};
constexpr SIZE kNoFrame{0, 0};

int MinutesOf(const Time& t)
{
    return t.ToMinutes();
}
int MinutesOf(const TimeSpan& s)
{
    return s.GetMinutes();
}
Time ValueOf(const Day<Time>& day)
{
    return day.AsTime();
}
TimeSpan ValueOf(const Day<TimeSpan>& day)
{
    return day.AsTimeSpan();
}

// The result is a minus b, so the later value goes first.
TimeSpan SpanBetween(const Time& a, const Time& b)
{
    return Time::Difference(a, b);
}
TimeSpan SpanBetween(const TimeSpan& a, const TimeSpan& b)
{
    return a - b;
}

bool ShiftDown()
{
    // The high bit tells whether the key is down at this moment, whatever messages are still
    // queued.
    return (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0;
}
bool ControlDown()
{
    return (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0;
}
} // namespace

template <class TimeT>
ResizeProjectActivityScenario<TimeT>::ResizeProjectActivityScenario(IPlanView* view,
                                                                    ScenarioActivated* activation,
                                                                    Graphic* bar, ActivityT* activity)
    : Scenario(view, activation), tabClient_(this), ctrlClient_(this), itemKey_(bar->GetItemKey()),
      activity_(activity), startRange_(activity->GetDayRange())
{
}

template <class TimeT> ResizeProjectActivityScenario<TimeT>::~ResizeProjectActivityScenario()
{
    // Virtual calls made from here reach this class's versions, not a derived one's. A derived
    // gesture with its own way of placing has to end it in its own destructor.
    if (begun_ && !ended_) Cancel();
}

template <class TimeT> TimeT ResizeProjectActivityScenario<TimeT>::BoundaryAt(int x, int y)
{
    IPlanView* view = GetView();
    POINT origin{0, 0};
    view->RowToClient(itemKey_, origin);
    POINT point{x - origin.x, y - origin.y};
    {
        // In the item's mapping one logical unit across is one minute, so after DPtoLP the x value
        // can be read as a time.
        MappedWindowDC itemDC(view->CreateItemDCSetup(itemKey_), view->GetWindow());
        itemDC.GetDC().DPtoLP(&point);
    }
    const TimeT t = TimeFromMinutes<TimeT>(point.x);
    const Day<TimeT> day(t);
    const TimeT before = ValueOf(day);
    const TimeT after = ValueOf(MoveDays(day, 1));
    // At 13:00 the next midnight is 11 hours away and the last one 13, so the next wins. At 12:00
    // both are 12 hours away and the strict comparison keeps the earlier.
    return SpanBetween(after, t) < SpanBetween(t, before) ? after : before;
}

template <class TimeT> int ResizeProjectActivityScenario<TimeT>::ChooseStartEdge(const Days& range, TimeT&)
{
    return current_ == ValueOf(range.From()) ? 1 : 0;
}

template <class TimeT> int ResizeProjectActivityScenario<TimeT>::CountsAllDays()
{
    return ShiftDown() ? 1 : 0;
}

template <class TimeT> CWnd* ResizeProjectActivityScenario<TimeT>::DrawingWindow()
{
    return GetView()->GetWindow();
}

template <class TimeT> RECT ResizeProjectActivityScenario<TimeT>::ClipBounds()
{
    RECT client{};
    GetView()->GetWindow()->GetClientRect(&client);
    return client;
}

template <class TimeT> void ResizeProjectActivityScenario<TimeT>::TakeMouse()
{
    GetView()->CaptureMouse();
}

template <class TimeT> void ResizeProjectActivityScenario<TimeT>::GiveMouseBack()
{
    GetView()->ReleaseMouse();
}

template <class TimeT> int ResizeProjectActivityScenario<TimeT>::Begin(UINT flags, int x, int y)
{
    ClearSelection();
    pressFlags_ = static_cast<int>(flags);
    pressPoint_ = POINT{x, y};
    begun_ = 1;
    current_ = previous_ = BoundaryAt(x, y);
    startRange_ = activity_->GetDayRange();
    startEdge_ = ChooseStartEdge(startRange_, current_);
    // This and the relations flag must be set before SetClip, which computes the reach from them.
    countAllDays_ = CountsAllDays();
    respectRelations_ = tabClient_.IsDown() ? 0 : 1;
    TakeMouse();
    GetView()->StartAutoScroll();
    Prepare();
    // Saved before SetClip replaces it, because End restores this rectangle.
    GetClipCursor(&savedClip_);
    SetClip(y);
    StartPlacing();
    info_.SetBox(RECT{0, 0, 50, 14});
    info_.Begin();
    return 1;
}

template <class TimeT> void ResizeProjectActivityScenario<TimeT>::StartPlacing()
{
    graph_ = std::make_unique<MovingProject<TimeT>>(activity_, respectRelations_);
    graph_->Lift();
    DrawFrames(1);
}

template <class TimeT> int ResizeProjectActivityScenario<TimeT>::PlaceStep(const Days& range)
{
    DrawFrames(0);
    // A dragged start pushes along the incoming links, a dragged end along the outgoing ones.
    const int accepted =
        graph_->Step(range, countAllDays_, startEdge_ ? MovingLinks::Incoming : MovingLinks::Outgoing);
    DrawFrames(1);
    return accepted;
}

template <class TimeT> Command* ResizeProjectActivityScenario<TimeT>::FinishPlacing(int commit, int)
{
    DrawFrames(0);
    // The items go back whether or not the result is kept. The changes are carried only by the
    // command, which the caller takes over.
    graph_->PutBack();
    if (!commit) return nullptr;
    auto* composite = new ProjectCompositeCommand<TimeT>(activity_->GetProject());
    ResizeProjectActivityCommandPolicy<TimeT, EmptyCommandAspect> policy;
    graph_->template MakeCommands<EmptyCommandAspect>(policy, *composite);
    return composite;
}

template <class TimeT> void ResizeProjectActivityScenario<TimeT>::SetClip(int y)
{
    WorkingDayEdgeLimits<TimeT> limits(activity_, countAllDays_);
    int earlier = 0;
    int later = 0;
    if (startEdge_)
        limits.StartEdgeLimits(earlier, later, respectRelations_);
    else
        limits.EndEdgeLimits(earlier, later, respectRelations_);
    // At least one day of the activity stays.
    const int length = startRange_.Days();
    // With a length of 5 the start can move at most 4 days later, or the end 4 days earlier.
    // Outward moves are bound by the edge limits alone.
    if (startEdge_)
        later = std::min(later, length - 1);
    else
        earlier = std::min(earlier, length - 1);
    // A walk that ends before the edge (a day off at the window's edge) still leaves the edge
    // where it is: the cursor's own day stays inside the clip.
    earlier = std::max(earlier, 0);
    later = std::max(later, 0);
    // Kept for MouseMove, which clamps to the same reach when the cursor gets outside the clip.
    earlier_ = earlier;
    later_ = later;

    IPlanView* view = GetView();
    const int edge = MinutesOf(ValueOf(startEdge_ ? startRange_.From() : startRange_.To()));
    RECT clip{};
    view->GetCellAreaRect(clip);
    {
        MappedWindowDC gridDC(view->CreateGridDCSetup(), view->GetWindow());
        gridDC.GetDC().DPtoLP(&clip);
        // Logical x counts minutes here, so a day is 1440. With the edge at 7200, 2 days back and
        // 1 forward, the clip runs from 4320 to 8760. The extra 120 minutes on the right still
        // round down to the last reachable midnight.
        clip.left = std::max<LONG>(clip.left, edge - earlier * 1440);
        clip.right = std::min<LONG>(clip.right, edge + later * 1440 + 120);
        gridDC.GetDC().LPtoDP(&clip);
    }
    // One pixel high, so the cursor can only travel sideways at the height of the press.
    clip.top = y;
    clip.bottom = y + 1;
    const RECT bounds = ClipBounds();
    clip.left = std::max(clip.left, bounds.left) + 1;
    // Keeps the clip at least one pixel wide even when the limits and the window hardly overlap.
    clip.right = std::max(std::min(clip.right, bounds.right) - 1, clip.left + 1);
    // ClipCursor expects screen coordinates, while everything up to here is in the view's client
    // area.
    view->GetWindow()->ClientToScreen(&clip);
    ClipCursor(&clip);
}

template <class TimeT>
typename ResizeProjectActivityScenario<TimeT>::Days ResizeProjectActivityScenario<TimeT>::GetNewRange() const
{
    Days range = startRange_;
    if (startEdge_)
        range.FromRef() = Day<TimeT>(current_);
    else
        range.ToRef() = Day<TimeT>(current_);
    return range;
}

template <class TimeT> void ResizeProjectActivityScenario<TimeT>::MouseMove(UINT, int x, int y)
{
    if (ended_ || !begun_) return;
    // The clip keeps the mouse within reach; a point that is not (the clip cannot hold a moved
    // cursor everywhere) still lands on the nearest reachable day.
    const Day<TimeT> edge = startEdge_ ? startRange_.From() : startRange_.To();
    Day<TimeT> day(BoundaryAt(x, y));
    const Day<TimeT> lowest = MoveDays(edge, -earlier_);
    const Day<TimeT> highest = MoveDays(edge, later_);
    day = std::clamp(day, lowest, highest);
    current_ = ValueOf(day);
    // Moves within the same day stop here. Pressing or releasing SHIFT therefore takes effect only
    // with the next change of day, when Step reads it again.
    if (current_ == previous_) return;
    // An empty or reversed range is never placed. Going back to the previous day keeps GetNewRange
    // in line with what the graph last placed.
    if (const Days range = GetNewRange(); !(range.From() < range.To())) {
        current_ = previous_;
        return;
    }
    Step();
    previous_ = current_;
    GetView()->SetCursorById(accepted_ ? kResizeCursor : kBlockedCursor);

    const int n = DayChange();
    std::ostringstream text;
    // The new length, then the size of the change: for 5 days, two more give "7 - 2" and two fewer
    // give "3 - 2".
    text << (activity_->GetDays() + n) << " - " << std::abs(n);
    info_.SetText(text.str());
    const RECT frame = ResizedFrame();
    const POINT origin = DrawingOrigin();
    // The box is 14 high, so this puts it directly on top of the frame, in the drawing window's
    // own coordinates.
    info_.MoveTo(DrawingWindow(), POINT{x - origin.x, frame.top - origin.y - 14});
}

template <class TimeT> void ResizeProjectActivityScenario<TimeT>::Step()
{
    countAllDays_ = CountsAllDays();
    accepted_ = PlaceStep(GetNewRange());
}

template <class TimeT> int ResizeProjectActivityScenario<TimeT>::DayChange() const
{
    const Day<TimeT> edge = startEdge_ ? startRange_.From() : startRange_.To();
    const Day<TimeT> now(current_);
    const Day<TimeT> from = std::min(edge, now);
    const Day<TimeT> to = std::max(edge, now);
    const int days = CountWorkingDays(Days(from, to), countAllDays_);
    // The stretch the edge has crossed lies inside the starting range only when the activity
    // shrinks. For days 10 to 15 without days off, an end at 13 crosses 13 to 15 and gives -2; an
    // end at 17 crosses 15 to 17 and gives 2.
    const bool shrinks = startRange_.Encloses(Days(from, to));
    return shrinks ? -days : days;
}

template <class TimeT> RECT ResizeProjectActivityScenario<TimeT>::FrameOf(const ActivityT* activity)
{
    RECT none{};
    auto* node = graph_ ? graph_->GetNode(activity) : nullptr;
    if (!node) return none;
    IPlanView* view = GetView();
    // The dragged bar already knows its row key. A linked activity has to be looked up in the
    // picture and gets an empty rectangle when its row is not there.
    int rowKey = itemKey_;
    if (activity != activity_) {
        auto* row = node->GetRow();
        if (!row || !view->GetPicture()) return none;
        rowKey = FindPictureRow(*view->GetPicture(), row->GetPlanInstance(), row->GetItem());
        if (rowKey < 0) return none;
    }
    const Days& range = node->GetRange();
    // Minutes across and the node's top and bottom within its row; RowRectToPlan and the grid
    // mapping then turn this into view pixels.
    RECT frame{MinutesOf(ValueOf(range.From())), node->GetTop(), MinutesOf(ValueOf(range.To())),
               node->GetBottom()};
    view->RowRectToPlan(rowKey, frame);
    MappedWindowDC gridDC(view->CreateGridDCSetup(), view->GetWindow());
    gridDC.GetDC().LPtoDP(&frame);
    return frame;
}

// Shows the frames of the activity and of those it pushes now, or takes every frame away. Only
// what changed is drawn again.
template <class TimeT> void ResizeProjectActivityScenario<TimeT>::DrawFrames(int show)
{
    if (!graph_) return;
    CWnd* window = DrawingWindow();
    if (!window || !window->m_hWnd) return;
    const POINT origin = DrawingOrigin();
    CClientDC dc(window);
    // DrawDragRect removes the old frame by drawing it a second time, so frames_ must hold exactly
    // what is on screen, in drawing window coordinates. A wrong entry would leave traces behind.
    auto draw = [&](const ActivityT* activity, RECT to, SIZE toSize) {
        if (toSize.cx) OffsetRect(&to, -origin.x, -origin.y);
        auto shown = frames_.find(activity);
        const RECT from = shown == frames_.end() ? RECT{} : shown->second;
        const SIZE fromSize = shown == frames_.end() ? kNoFrame : kFrame;
        if (shown == frames_.end() && !toSize.cx) return;
        if (shown != frames_.end() && toSize.cx && EqualRect(&from, &to)) return;
        dc.DrawDragRect(&to, toSize, &from, fromSize);
        if (toSize.cx)
            frames_[activity] = to;
        else
            frames_.erase(activity);
    };
    // Goes through all activities of the project, not just the moved ones, so that a linked
    // activity that has returned to its starting range loses its frame.
    for (ActivityT* each : activity_->GetProject()->GetActivities()) {
        auto* node = graph_->GetNode(each);
        const bool wanted =
            show && node && (each == activity_ || !(node->GetRange() == node->GetStartingRange()));
        draw(each, wanted ? FrameOf(each) : RECT{}, wanted ? kFrame : kNoFrame);
    }
}

template <class TimeT> Command* ResizeProjectActivityScenario<TimeT>::End(int commit, int cancelled)
{
    // Set first, so that a Cancel, ButtonUp or MouseMove arriving during the clean-up returns at
    // once.
    ended_ = 1;
    info_.End();
    Command* command = FinishPlacing(commit, cancelled);
    Unprepare();
    ClipCursor(&savedClip_);
    GetView()->StopAutoScroll();
    GiveMouseBack();
    return command;
}

template <class TimeT> void ResizeProjectActivityScenario<TimeT>::ButtonUp(UINT, int, int)
{
    if (ended_ || !begun_) return;
    // Posted only after End, when the items are back in their rows and the mouse is free. A
    // refused result gives no command, and so does a release before the first step unless CTRL
    // forces it.
    if (Command* command = End(accepted_ || Forced() ? 1 : 0, 0)) GetView()->PostCommand(command);
}

template <class TimeT> void ResizeProjectActivityScenario<TimeT>::Cancel()
{
    if (ended_) return;
    // Before Begin there is no graph, clip or capture to undo, and End would use the missing
    // graph.
    if (!begun_) {
        ended_ = 1;
        return;
    }
    End(0, 1);
}

template <class TimeT> int ResizeProjectActivityScenario<TimeT>::GetCursorId()
{
    // The same test as in ButtonUp, so the refusing arrow shows just when a release would be
    // dropped.
    return !accepted_ && !Forced() ? kRefusedArrow : 0;
}

template <class TimeT> int ResizeProjectActivityScenario<TimeT>::Forced() const
{
    return ControlDown() && PlacementComplete();
}

template <class TimeT> void ResizeProjectActivityScenario<TimeT>::OnControlKeyDown()
{
    // CTRL changes what a release would do without any mouse move, so the cursor is updated here.
    // A placement that lost days stays blocked even with the key down.
    if (begun_ && !ended_) GetView()->SetCursorById(PlacementComplete() ? kResizeCursor : kBlockedCursor);
}

template <class TimeT> void ResizeProjectActivityScenario<TimeT>::OnControlKeyUp()
{
    if (begun_ && !ended_) GetView()->SetCursorById(accepted_ ? kResizeCursor : kBlockedCursor);
}

namespace
{
// Where the cursor lies against the cell area, shrunk by 8 pixels: -1 left of it, 1 right of it.
int SideOfCells(IPlanView* view)
{
    RECT cells{};
    view->GetCellAreaRect(cells);
    // The clip holds the cursor inside the cell area, so without this margin neither side could be
    // reached. For cells from 100 to 500, x below 108 gives -1 and x above 492 gives 1.
    InflateRect(&cells, -8, -8);
    POINT cursor{};
    GetCursorPos(&cursor);
    view->GetWindow()->ScreenToClient(&cursor);
    if (cursor.x < cells.left) return -1;
    return cells.right < cursor.x ? 1 : 0;
}
} // namespace

template <class TimeT> int ResizeProjectActivityScenario<TimeT>::ShouldScrollLeft()
{
    return SideOfCells(GetView()) < 0 ? 1 : 0;
}

template <class TimeT> int ResizeProjectActivityScenario<TimeT>::ShouldScrollRight()
{
    return SideOfCells(GetView()) > 0 ? 1 : 0;
}

// The members are defined in this file and the header declares these two instantiations extern, so
// a further time type needs a line in both places.
template class ResizeProjectActivityScenario<Time>;
template class ResizeProjectActivityScenario<TimeSpan>;
