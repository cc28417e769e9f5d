#include "../MenuAnswer.h"
#include "../PlanPaneFixture.h"
#include "DialogLeftOpen.h"
#include "DialogScript.h"

#include "commands/activities/PlanProjectActivityChangedEvent.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/CommandStack.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/time/CalendarDays.h"
#include "graphics/Decorator.h"
#include "graphics/decision-points/AddPlanDecisionPointGraphic.h"
#include "graphics/decision-points/MoveDecisionPointCommand.h"
#include "graphics/decision-points/PlanAddDecisionPointEvent.h"
#include "graphics/decision-points/PlanDecisionPointGraphic.h"
#include "graphics/decision-points/PlanEditDecisionPointDialog.h"
#include "graphics/decision-points/PlanRemoveDecisionPointEvent.h"
#include "graphics/decision-points/RemovePlanDecisionPointGraphic.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/pictures/RowMinutes.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "interaction/gestures/MoveDecisionPointScenario.h"
#include "platform/mfc/CClientDC.h"
#include "platform/win/base/Rect.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/messages/Input.h"
#include "platform/win/windows/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace plan_pane;
using menu_answer::MenuAnswer;
using Offsets = Range<::Day<TimeSpan>>;

constexpr LONG RowHeight = 120;
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Yellow = RGB(255, 255, 0);
constexpr COLORREF Green = RGB(0, 255, 0);

Offsets DaysBefore(int earliest, int latest)
{
    return Offsets(::Day<TimeSpan>(TimeSpan(earliest, 0, 0, 0)), ::Day<TimeSpan>(TimeSpan(latest, 0, 0, 0)));
}

// Stands in for the activity view's behaviour: the markers of the first row follow the decision
// point events, and the kinds of the events are logged in order.
class MarkerFollower : public EventSubscriber
{
public:
    explicit MarkerFollower(std::function<Graphic*()> row) : row_(std::move(row))
    {
        AddEntry(
            new TypedOnEventEntry<MarkerFollower, PlanAddDecisionPointEvent>(this, &MarkerFollower::Add));
        AddEntry(new TypedOnEventEntry<MarkerFollower, PlanRemoveDecisionPointEvent>(
            this, &MarkerFollower::Remove));
        AddEntry(new TypedOnEventEntry<MarkerFollower, PlanProjectActivityChangedEvent>(
            this, &MarkerFollower::Changed));
    }
    void Add(PlanAddDecisionPointEvent* event)
    {
        names.push_back("add");
        AddPlanDecisionPointGraphic add(event->GetDecisionPoint());
        row_()->AcceptAll(&add);
    }
    void Remove(PlanRemoveDecisionPointEvent* event)
    {
        names.push_back("remove");
        RemovePlanDecisionPointGraphic remove(event->GetDecisionPoint());
        row_()->AcceptAll(&remove);
    }
    void Changed(PlanProjectActivityChangedEvent*) { names.push_back("changed"); }
    std::vector<std::string> Take() { return std::exchange(names, {}); }

    std::vector<std::string> names;

private:
    std::function<Graphic*()> row_;
};

// The activity "Piles" of project "P1" on days 5 to 7 of the first task, its bar on tall rows and
// showing its decision points; the first point, stored with id 41, has its decision period on
// days 2 to 4 of the plan (3 and 1 days before the start), the second on days 3 to 4.
class DecisionPointMarkerTest : public PlanPaneTest
{
protected:
    void SetUp() override
    {
        PlanPaneTest::SetUp();
        project = new Project<Time>(&model.plan, &model.plan.projects);
        model.plan.projects.Append(project);
        project->ShortTitleRef() = SimpleString("P1");
        activity = new ProjectActivity<Time>(project);
        activity->TitleRef() = SimpleString("Piles");
        project->AddActivity(activity);
        for (int day = 5; day < 8; ++day)
            model.AddItem(0, Days(day, day + 1))->SetProjectActivity(activity);
        first = NewPoint(41, DaysBefore(3, 1), "Order piles");
        second = NewPoint(42, DaysBefore(2, 1), "Book crane");
        Show(false);
        pane->SetRowHeight(RowHeight);
        bar = new PlanProjectGraphic(activity);
        static_cast<Decorator*>(pane->reps[0]->GetPicture())->GetInner()->AddChild(bar);
        bar->ToggleDecisionPoints();
        for (DecisionPoint<Time>* point : activity->DecisionPointsRef())
            PublishEvent(new PlanAddDecisionPointEvent(point));
        events.Take();
        Draw();
    }
    void TearDown() override
    {
        PlanEditDecisionPointDialog::Set({});
        if (pane) pane->DetachPlan();
        PlanPaneTest::TearDown();
        // What the model still holds goes with it without recording deletions.
        for (DecisionPoint<Time>* point : activity->DecisionPointsRef())
            point->IdRef() = 0;
    }
    DecisionPoint<Time>* NewPoint(int id, const Offsets& offsets, const char* text)
    {
        auto* point = new DecisionPoint<Time>(id, activity, offsets);
        point->TextRef() = SimpleString(text);
        activity->DecisionPointsRef().Append(point);
        return point;
    }
    void Draw()
    {
        pane->InvalidateRect(nullptr, TRUE);
        pane->UpdateWindow();
    }
    COLORREF Pixel(POINT at)
    {
        const HDC dc = GetDC(pane->m_hWnd);
        const COLORREF colour = GetPixel(dc, at.x, at.y);
        ReleaseDC(pane->m_hWnd, dc);
        return colour;
    }
    // The marker of the point on the bar; null when there is none.
    PlanDecisionPointGraphic* Marker(DecisionPoint<Time>* point)
    {
        for (Graphic* child : bar->GetChildren())
            if (auto* marker = dynamic_cast<PlanDecisionPointGraphic*>(child);
                marker && marker->GetDecisionPoint() == point)
                return marker;
        return nullptr;
    }
    // The client point of the apex of a marker whose period begins on the day, moved by (dx, dy)
    // pixels.
    POINT Apex(int day, LONG dx = 0, LONG dy = 0)
    {
        const POINT noon = At(0, day, RowHeight * 75 / 100);
        return POINT{noon.x - 2 + dx, noon.y + dy};
    }
    Graphic* Hit(POINT client) { return pane->GetPicture()->FindGraphicAt(client); }
    // The texts of the menu opened with a right press at the point, and the entry chosen.
    std::vector<std::string> Menu(POINT at, const QString& choose = "Cancel")
    {
        MenuAnswer answer(choose);
        Mouse(WM_RBUTTONDOWN, at);
        Mouse(WM_RBUTTONUP, at);
        RunPendingMessages();
        std::vector<std::string> texts;
        for (const auto& shown : answer.shown)
            texts.push_back(shown.text + (shown.bold ? " (default)" : ""));
        return texts;
    }
    static bool CursorFree()
    {
        RECT clip{};
        GetClipCursor(&clip);
        return clip.left <= -(1 << 30) && clip.right >= (1 << 30);
    }
    std::size_t HistoryDepth() { return GetUndoRegistry().Lookup(model.Instance())->DoneCount(); }

    struct State {
        std::vector<std::string> texts;
        std::vector<Offsets> offsets;
        bool operator==(const State&) const = default;
    };
    State Snap()
    {
        State state;
        for (DecisionPoint<Time>* point : activity->DecisionPointsRef()) {
            state.texts.push_back(point->GetText());
            state.offsets.push_back(*point);
        }
        return state;
    }

    Project<Time>* project = nullptr;
    ProjectActivity<Time>* activity = nullptr;
    DecisionPoint<Time>* first = nullptr;
    DecisionPoint<Time>* second = nullptr;
    PlanProjectGraphic* bar = nullptr;
    MarkerFollower events{[this] { return pane->reps[0]->GetPicture(); }};
};

// The triangle hangs from the bar's bottom edge, its apex 2 pixels left of the noon of the
// period's first day, its base on the row's bottom line and as wide as it is high (about 28 pixels
// on rows of 120). Hit tests follow the drawn triangle; a rubber band never takes a marker.
TEST_F(DecisionPointMarkerTest, TheTriangleHangsUnderTheBarAtTheNoonOfThePeriodsFirstDay)
{
    PlanDecisionPointGraphic* marker = Marker(first);
    ASSERT_NE(marker, nullptr);
    struct Case {
        const char* where;
        POINT at;
        bool inside;
    };
    const Case cases[] = {
        {"just under the apex", Apex(2, 0, 3), true},
        {"near the base's left corner", Apex(2, -11, 25), true},
        {"near the base's right corner", Apex(2, 11, 25), true},
        {"just left of the base", Apex(2, -17, 25), false},
        {"just right of the base", Apex(2, 17, 25), false},
        {"under the base", Apex(2, 0, 31), false},
        {"beside the apex", Apex(2, 6, 2), false},
        {"above the apex", Apex(2, 0, -4), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(Pixel(c.at) == Red, c.inside) << "the period has long passed";
        EXPECT_EQ(Hit(c.at) == marker, c.inside);
    }
    const RECT bounds = marker->GetRect();
    EXPECT_FALSE(marker->IntersectsRect(bounds));
    EXPECT_EQ(marker->GetItemKey(), pane->reps[0]->GetRow());

    // The second point's period begins a day later, and so does its marker.
    EXPECT_EQ(Hit(Apex(3, 0, 3)), Marker(second));
    EXPECT_EQ(Pixel(Apex(3, 0, 3)), Red);
}

// A marker added after the last drawing is not hit until it has been drawn.
TEST_F(DecisionPointMarkerTest, AMarkerNeverDrawnIsNeverHit)
{
    DecisionPoint<Time>* third = NewPoint(0, DaysBefore(1, 0), "Pour");
    PublishEvent(new PlanAddDecisionPointEvent(third));
    ASSERT_NE(Marker(third), nullptr);
    EXPECT_NE(Hit(Apex(4, 0, 3)), Marker(third));
    Draw();
    EXPECT_EQ(Hit(Apex(4, 0, 3)), Marker(third));
}

// A plan marker is green while its period lies ahead, yellow from its first day until the day
// before its last, red from its last day on.
TEST_F(DecisionPointMarkerTest, ThePlanColourFollowsTodayThroughTheDecisionPeriod)
{
    const ::Day<Time> start = activity->GetDayRange().From();
    const ::Day<Time> today(Time::Now());
    struct Case {
        int daysIntoPeriod;
        COLORREF colour;
    };
    const Case cases[] = {{-1, Green}, {0, Yellow}, {3, Yellow}, {4, Red}, {9, Red}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.daysIntoPeriod);
        // A period of four days that began the given number of days before today.
        const ::Day<Time> from = MoveDays(today, -c.daysIntoPeriod);
        const int earliest = DaysBetween(start.AsTime(), from.AsTime());
        DecisionPoint<Time> point(0, activity, DaysBefore(earliest, earliest - 4));
        ASSERT_EQ(point.DecisionPeriod().From(), from);
        PlanDecisionPointGraphic marker(&point);
        CClientDC dc(pane.get());
        // The noon of the period's first day 40 pixels from the left edge.
        dc.SetWindowOrg(RowMinutes(from) + 720 - 40, 0);
        marker.DrawSelf(dc);
        dc.SetWindowOrg(0, 0);
        EXPECT_EQ(dc.GetPixel(38, 80), c.colour);
        EXPECT_EQ(dc.GetPixel(38, 98), c.colour);
    }
}

// "Edit decisionPoint..." edits a copy that carries the point's id while the dialog runs. A change
// of the offsets moves the marker, with remove, add and changed in that order; a change of the text
// alone tells nobody; each is one undo step that marks the point dirty, and Undo and Redo give back
// the model exactly. The copy records no deletion when it goes.
TEST_F(DecisionPointMarkerTest, EditingIsOneUndoStepThatMovesTheMarker)
{
    struct Case {
        const char* what;
        Offsets offsets;
        const char* text;
        std::vector<std::string> events;
        int apexDay;
    };
    const Case cases[] = {
        {"offsets and text", DaysBefore(2, 0), "Order steel piles", {"remove", "add", "changed"}, 3},
        {"text alone", DaysBefore(3, 1), "Order concrete piles", {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> seen;
        PlanEditDecisionPointDialog::Set([&](DecisionPoint<Time>* copy) {
            EXPECT_NE(copy, first);
            EXPECT_EQ(static_cast<const Offsets&>(*copy), static_cast<const Offsets&>(*first));
            EXPECT_STREQ(copy->GetText(), first->GetText());
            seen.push_back(copy->GetId());
            static_cast<Offsets&>(*copy) = c.offsets;
            copy->TextRef() = SimpleString(c.text);
            return 1;
        });
        const State before = Snap();
        events.Take();
        Draw();
        EXPECT_EQ(Menu(Apex(2, 0, 3), "Edit decisionPoint..."),
                  (std::vector<std::string>{"Edit decisionPoint... (default)", "Remove decisionPoint"}));
        EXPECT_EQ(seen, std::vector<int>{41});
        const State after = Snap();
        EXPECT_EQ(static_cast<const Offsets&>(*first), c.offsets);
        EXPECT_STREQ(first->GetText(), c.text);
        EXPECT_EQ(events.Take(), c.events);
        EXPECT_EQ(HistoryDepth(), 1u);
        EXPECT_EQ(first->IsDirty(), 1);
        Draw();
        EXPECT_EQ(Hit(Apex(c.apexDay, 0, 3)), Marker(first)) << "the marker stands at the new period";

        GetUndoRegistry().Undo(model.Instance());
        EXPECT_EQ(Snap(), before);
        EXPECT_EQ(first->IsDirty(), 0);
        const std::vector<std::string> undone = c.events.empty()
                                                    ? std::vector<std::string>{}
                                                    : std::vector<std::string>{"remove", "add", "changed"};
        EXPECT_EQ(events.Take(), undone);
        Draw();
        EXPECT_EQ(Hit(Apex(2, 0, 3)), Marker(first));
        GetUndoRegistry().Redo(model.Instance());
        EXPECT_EQ(Snap(), after);
        EXPECT_EQ(events.Take(), c.events);
        GetUndoRegistry().Undo(model.Instance());
    }
    EXPECT_NE(Marker(first), nullptr);
    GetUndoRegistry().Clear(model.Instance());
    EXPECT_TRUE(project->GetDeletedDecisionPointIds().empty()) << "no copy took the id with it";
}

// Through the real dialog: the edited point may keep its own Earliest, while the Earliest of the
// activity's other point is refused.
TEST_F(DecisionPointMarkerTest, TheDialogComparesTheEditedPointOnlyWithTheOthers)
{
    std::vector<std::string> boxes;
    const MessageBoxAnswerer previous = SetMessageBoxAnswerer([&](HWND, LPCSTR text, LPCSTR, UINT) {
        boxes.emplace_back(text);
        return IDOK;
    });
    const auto enter = [](const char* earliest, int button) {
        return DialogScript::Step{"Decision point for Piles", [=](HWND dialog) {
                                      SetDlgItemText(dialog, 1400, earliest);
                                      SetDlgItemText(dialog, 1016, "Order steel piles");
                                      DialogScript::Click(dialog, button);
                                  }};
    };
    {
        DialogScript script({enter("2", IDOK), enter("3", IDOK)});
        DialogLeftOpen guard("Decision point for Piles");
        Menu(Apex(2, 0, 3), "Edit decisionPoint...");
        EXPECT_TRUE(script.Finished());
    }
    SetMessageBoxAnswerer(previous);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("There already exists a decision point", 0), 0u);
    EXPECT_EQ(static_cast<const Offsets&>(*first), DaysBefore(3, 1));
    EXPECT_STREQ(first->GetText(), "Order steel piles");
    EXPECT_EQ(HistoryDepth(), 1u);
}

// A cancelled dialog records nothing and leaves the model and the marker as they were; the copy
// gives up the id before it goes.
TEST_F(DecisionPointMarkerTest, ACancelledEditRecordsNothing)
{
    PlanEditDecisionPointDialog::Set([](DecisionPoint<Time>* copy) {
        static_cast<Offsets&>(*copy) = DaysBefore(9, 8);
        return 0;
    });
    const State before = Snap();
    Menu(Apex(2, 0, 3), "Edit decisionPoint...");
    EXPECT_EQ(Snap(), before);
    EXPECT_FALSE(GetUndoRegistry().CanUndo(model.Instance()));
    EXPECT_TRUE(events.Take().empty());
    EXPECT_TRUE(project->GetDeletedDecisionPointIds().empty());
    EXPECT_NE(Marker(first), nullptr);
}

// A double click on a marker opens its edit dialog, and the edit is one undo step.
TEST_F(DecisionPointMarkerTest, ADoubleClickEditsThePoint)
{
    int runs = 0;
    PlanEditDecisionPointDialog::Set([&](DecisionPoint<Time>* copy) {
        ++runs;
        copy->TextRef() = SimpleString("Piles ordered");
        return 1;
    });
    Mouse(WM_LBUTTONDOWN, Apex(3, 0, 3));
    Mouse(WM_LBUTTONUP, Apex(3, 0, 3));
    Mouse(WM_LBUTTONDBLCLK, Apex(3, 0, 3));
    Mouse(WM_LBUTTONUP, Apex(3, 0, 3));
    RunPendingMessages();
    EXPECT_EQ(runs, 1);
    EXPECT_STREQ(second->GetText(), "Piles ordered");
    EXPECT_EQ(HistoryDepth(), 1u);
    GetUndoRegistry().Undo(model.Instance());
    EXPECT_STREQ(second->GetText(), "Book crane");
}

// "Remove decisionPoint" takes the point and its marker away without asking, as one undo step;
// Undo puts the point back at the end of the list with a new marker, Redo takes it again. The
// command owns the point while done: clearing the history then frees it, and its stored id is
// recorded for deletion.
TEST_F(DecisionPointMarkerTest, RemovingIsOneUndoStepThatOwnsThePoint)
{
    EXPECT_FALSE(Menu(Apex(2, 0, 3), "Remove decisionPoint").empty());
    EXPECT_EQ(Snap().texts, std::vector<std::string>{"Book crane"});
    EXPECT_EQ(Marker(first), nullptr);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"remove", "changed"}));
    EXPECT_EQ(HistoryDepth(), 1u);
    EXPECT_EQ(activity->IsDirty(), 1);

    GetUndoRegistry().Undo(model.Instance());
    EXPECT_EQ(Snap().texts, (std::vector<std::string>{"Book crane", "Order piles"}));
    EXPECT_EQ(static_cast<const Offsets&>(*first), DaysBefore(3, 1));
    EXPECT_NE(Marker(first), nullptr);
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"add", "changed"}));
    EXPECT_EQ(activity->IsDirty(), 0);

    GetUndoRegistry().Redo(model.Instance());
    EXPECT_EQ(Snap().texts, std::vector<std::string>{"Book crane"});
    EXPECT_EQ(Marker(first), nullptr);
    EXPECT_TRUE(project->GetDeletedDecisionPointIds().empty());
    GetUndoRegistry().Clear(model.Instance());
    EXPECT_EQ(project->GetDeletedDecisionPointIds(), IdList{41});
}

// A left press on a marker makes the move gesture of the marker's point and row, whatever the
// flags and the point.
TEST_F(DecisionPointMarkerTest, ALeftPressMakesTheMoveOfThePoint)
{
    PlanDecisionPointGraphic* marker = Marker(first);
    for (UINT flags : {0u, 4u}) {
        std::unique_ptr<Scenario> scenario(marker->OnButtonDown(flags, POINT{3, 4}, pane.get(), nullptr));
        auto* move = dynamic_cast<MoveDecisionPointScenario<Time>*>(scenario.get());
        ASSERT_NE(move, nullptr);
        EXPECT_EQ(move->GetDecisionPoint(), first);
        EXPECT_EQ(move->GetItemKey(), pane->reps[0]->GetRow());
    }
}

// Dragging the first point's marker (days 2 to 4) onto day 3, where the second point's window
// begins, merges the two: the second keeps its bounds and gets the first's text on a line of its
// own, and the first leaves the activity. One Undo gives back both texts and puts the first point
// at the end of the list; Redo joins them again.
TEST_F(DecisionPointMarkerTest, DecisionPointsMergedByDay)
{
    Mouse(WM_LBUTTONDOWN, Apex(2, 0, 3));
    Mouse(WM_MOUSEMOVE, Apex(3, 0, 3));
    Mouse(WM_LBUTTONUP, Apex(3, 0, 3));
    RunPendingMessages();
    ASSERT_EQ(activity->DecisionPointsRef().Count(), 1u);
    EXPECT_EQ(activity->DecisionPointsRef().Front(), second);
    EXPECT_STREQ(second->GetText(), "Book crane\r\nOrder piles");
    EXPECT_EQ(static_cast<const Offsets&>(*second), DaysBefore(2, 1));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"remove", "changed"}));
    EXPECT_EQ(Marker(first), nullptr);
    EXPECT_EQ(HistoryDepth(), 1u);
    EXPECT_EQ(second->IsDirty(), 1);

    GetUndoRegistry().Undo(model.Instance());
    EXPECT_EQ(Snap(), (State{{"Book crane", "Order piles"}, {DaysBefore(2, 1), DaysBefore(3, 1)}}));
    EXPECT_EQ(events.Take(), (std::vector<std::string>{"add", "changed"}));
    EXPECT_NE(Marker(first), nullptr);
    EXPECT_EQ(second->IsDirty(), 0);

    GetUndoRegistry().Redo(model.Instance());
    EXPECT_EQ(Snap(), (State{{"Book crane\r\nOrder piles"}, {DaysBefore(2, 1)}}));
    // The merged point goes with the history and is recorded for deletion then.
    GetUndoRegistry().Clear(model.Instance());
    EXPECT_EQ(project->GetDeletedDecisionPointIds(), IdList{41});
}

// Dropping the marker on a day where no other window begins moves the window there as one undo
// step: earlier by the full distance, later until its end reaches the day before the activity's
// end. The marker follows.
TEST_F(DecisionPointMarkerTest, DroppingOnAFreeDayMovesTheWindow)
{
    struct Case {
        int toDay;
        Offsets offsets;
        int apexDay;
    };
    // The activity runs on days 5 to 7; the first point's window is days 2 to 4.
    const Case cases[] = {{0, DaysBefore(5, 3), 0}, {4, DaysBefore(1, -1), 4}, {6, DaysBefore(-1, -2), 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toDay);
        Mouse(WM_LBUTTONDOWN, Apex(2, 0, 3));
        Mouse(WM_MOUSEMOVE, Apex(c.toDay, 0, 3));
        Mouse(WM_LBUTTONUP, Apex(c.toDay, 0, 3));
        RunPendingMessages();
        EXPECT_EQ(static_cast<const Offsets&>(*first), c.offsets);
        EXPECT_EQ(events.Take(), (std::vector<std::string>{"remove", "add", "changed"}));
        EXPECT_EQ(HistoryDepth(), 1u);
        Draw();
        EXPECT_EQ(Hit(Apex(c.apexDay, 0, 3)), Marker(first));
        GetUndoRegistry().Undo(model.Instance());
        EXPECT_EQ(static_cast<const Offsets&>(*first), DaysBefore(3, 1));
        EXPECT_EQ(first->IsDirty(), 0);
        GetUndoRegistry().Clear(model.Instance());
        events.Take();
        Draw();
    }
}

// The box beside the cursor shows the days between the day under the cursor and the activity
// start, without a sign; the cursor goes no further than the activity's last day. Releasing on the
// day the drag began, also after moving away and back,
// posts nothing; Escape gives the cursor its former clip back and the release after it does
// nothing.
TEST_F(DecisionPointMarkerTest, TheBoxShowsTheDistanceAndNoChangePostsNothing)
{
    const State before = Snap();
    Mouse(WM_LBUTTONDOWN, Apex(2, 0, 3));
    Mouse(WM_MOUSEMOVE, Apex(2, 1, 3));
    RunPendingMessages();
    auto* move = dynamic_cast<MoveDecisionPointScenario<Time>*>(pane->GetScenarioHandler().GetScenario());
    ASSERT_NE(move, nullptr);
    struct Case {
        int day;
        const char* shown;
    };
    for (const Case& c :
         {Case{5, "0"}, Case{2, "3"}, Case{7, "2"}, Case{8, "2"}, Case{1, "4"}, Case{2, "3"}}) {
        Mouse(WM_MOUSEMOVE, Apex(c.day, 0, 3));
        RunPendingMessages();
        EXPECT_EQ(move->GetInfoBox().GetText(), c.shown) << c.day;
    }
    Mouse(WM_LBUTTONUP, Apex(2, 0, 3));
    RunPendingMessages();
    EXPECT_EQ(Snap(), before);
    EXPECT_FALSE(GetUndoRegistry().CanUndo(model.Instance()));
    EXPECT_TRUE(CursorFree());

    const RECT former{10, 20, 600, 500};
    ClipCursor(&former);
    Mouse(WM_LBUTTONDOWN, Apex(2, 0, 3));
    Mouse(WM_MOUSEMOVE, Apex(4, 0, 3));
    RunPendingMessages();
    EXPECT_FALSE(CursorFree());
    SimulateKey(pane->m_hWnd, VK_ESCAPE, true);
    SimulateKey(pane->m_hWnd, VK_ESCAPE, false);
    RunPendingMessages();
    RECT clip{};
    GetClipCursor(&clip);
    EXPECT_TRUE(EqualRect(&clip, &former));
    Mouse(WM_LBUTTONUP, Apex(4, 0, 3));
    RunPendingMessages();
    EXPECT_EQ(Snap(), before);
    EXPECT_FALSE(GetUndoRegistry().CanUndo(model.Instance()));
    ClipCursor(nullptr);
}

// While the drag runs the cursor keeps to the line it started on, from the first day of the plan
// period (the earliest day the activity may start on) to two hours into the activity's last day.
TEST_F(DecisionPointMarkerTest, TheCursorKeepsToItsLineWithinTheActivitysDays)
{
    const POINT press = Apex(2, 0, 3);
    Mouse(WM_LBUTTONDOWN, press);
    Mouse(WM_MOUSEMOVE, Apex(2, 1, 3));
    RunPendingMessages();
    RECT clip{};
    GetClipCursor(&clip);
    POINT corners[2] = {{clip.left, clip.top}, {clip.right, clip.bottom}};
    ScreenToClient(pane->m_hWnd, &corners[0]);
    ScreenToClient(pane->m_hWnd, &corners[1]);
    const POINT dayZero = At(0, 0);
    EXPECT_EQ(corners[0].y, press.y);
    EXPECT_EQ(corners[1].y, press.y + 1);
    EXPECT_EQ(corners[0].x, dayZero.x - DayWidth / 2 + 1);
    EXPECT_EQ(corners[1].x, dayZero.x - DayWidth / 2 + 7 * DayWidth + 120 * DayWidth / 1440 - 1);

    // A running scroller would scroll left only with the cursor in the 8 pixels at the cells' left.
    auto* move = dynamic_cast<MoveDecisionPointScenario<Time>*>(pane->GetScenarioHandler().GetScenario());
    ASSERT_NE(move, nullptr);
    RECT cells{};
    pane->GetCellAreaRect(cells);
    struct Case {
        LONG x;
        int left;
    };
    for (const Case& c : {Case{cells.left + 2, 1}, Case{cells.left + 8, 0}, Case{press.x, 0}}) {
        POINT at{c.x, press.y};
        ClientToScreen(pane->m_hWnd, &at);
        SetCursorPos(at.x, at.y);
        EXPECT_EQ(move->ShouldScrollLeft(), c.left) << c.x;
        EXPECT_EQ(move->ShouldScrollRight(), 0) << c.x;
        EXPECT_EQ(move->ShouldScrollUp() + move->ShouldScrollDown(), 0);
    }
    Mouse(WM_LBUTTONUP, Apex(2, 1, 3));
    RunPendingMessages();
    EXPECT_TRUE(CursorFree());
}

// The move keeps the window's length while it moves earlier, and while it moves later until its
// end reaches the day before the activity's end; from there its end stays. Undo takes the shifts
// back and Redo gives them again, each time with the marker's remove and add events.
TEST_F(DecisionPointMarkerTest, TheMoveCommandStopsTheWindowsEndAtTheDayBeforeTheActivitysEnd)
{
    struct Case {
        Offsets from;
        int shift;
        Offsets to;
    };
    // The activity runs on days 5 to 7: the day before its end is 2 days after its start.
    const Case cases[] = {
        {DaysBefore(10, 5), -3, DaysBefore(7, 2)},   {DaysBefore(10, 5), -9, DaysBefore(1, -2)},
        {DaysBefore(10, 5), 4, DaysBefore(14, 9)},   {DaysBefore(3, 1), 0, DaysBefore(3, 1)},
        {DaysBefore(0, -2), -1, DaysBefore(-1, -2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shift);
        static_cast<Offsets&>(*first) = c.from;
        events.Take();
        MoveDecisionPointCommand<Time> move(first, c.shift);
        EXPECT_EQ(move.IsUndoable(), 1);
        EXPECT_EQ(move.HasEffect(), 1);
        EXPECT_EQ(move.Do(), 1);
        EXPECT_EQ(static_cast<const Offsets&>(*first), c.to);
        EXPECT_EQ(first->IsDirty(), 1);
        move.Undo();
        EXPECT_EQ(static_cast<const Offsets&>(*first), c.from);
        EXPECT_EQ(first->IsDirty(), 0);
        move.Redo();
        EXPECT_EQ(static_cast<const Offsets&>(*first), c.to);
        move.Undo();
        EXPECT_EQ(events.Take(),
                  (std::vector<std::string>{"remove", "add", "changed", "remove", "add", "changed", "remove",
                                            "add", "changed", "remove", "add", "changed"}));
    }
}

// Hiding the points takes every marker away, showing them again brings one per point; a point
// added while they are hidden gets none.
TEST_F(DecisionPointMarkerTest, MarkersAppearOnlyWhileTheBarShowsThePoints)
{
    Menu(At(0, 5, RowHeight * 60 / 100), "Hide decision points");
    EXPECT_EQ(Marker(first), nullptr);
    EXPECT_EQ(Marker(second), nullptr);
    DecisionPoint<Time>* third = NewPoint(0, DaysBefore(1, 0), "Pour");
    PublishEvent(new PlanAddDecisionPointEvent(third));
    EXPECT_EQ(Marker(third), nullptr);
    Draw();
    EXPECT_EQ(dynamic_cast<PlanDecisionPointGraphic*>(Hit(Apex(2, 0, 3))), nullptr);

    Menu(At(0, 5, RowHeight * 60 / 100), "Show decision points");
    EXPECT_NE(Marker(first), nullptr);
    EXPECT_NE(Marker(second), nullptr);
    EXPECT_NE(Marker(third), nullptr);
}
} // namespace

namespace
{
// The activity "Roof" on days 12 and 13 of the second task with a point whose period begins ten
// days before it, on a pane a week wide: the marker stands 400 pixels before its bar, which lies
// beyond the pane's right edge.
class FarMarkerTest : public DecisionPointMarkerTest
{
protected:
    void SetUp() override
    {
        DecisionPointMarkerTest::SetUp();
        roof = new ProjectActivity<Time>(project);
        roof->TitleRef() = SimpleString("Roof");
        project->AddActivity(roof);
        for (int day = 12; day < 14; ++day)
            model.AddItem(1, Days(day, day + 1))->SetProjectActivity(roof);
        ahead = new DecisionPoint<Time>(0, roof, DaysBefore(10, 9));
        roof->DecisionPointsRef().Append(ahead);
        auto* roofBar = new PlanProjectGraphic(roof);
        static_cast<Decorator*>(pane->reps[1]->GetPicture())->GetInner()->AddChild(roofBar);
        roofBar->ToggleDecisionPoints();
        marker = new PlanDecisionPointGraphic(ahead);
        roofBar->AddChild(marker);
        pane->MoveWindow(0, 0, 7 * DayWidth, 300);
    }
    // Inside the triangle, below its apex at the noon of day 2, with the pane scrolled by the
    // columns given.
    POINT InMarker(int scrolled)
    {
        const POINT noon = At(1, 2, RowHeight * 75 / 100);
        return POINT{noon.x - 2 - scrolled * DayWidth, noon.y + 4};
    }

    ProjectActivity<Time>* roof = nullptr;
    DecisionPoint<Time>* ahead = nullptr;
    PlanDecisionPointGraphic* marker = nullptr;
};

// Painted whole and after a scroll by a column, which paints only the strip it uncovers and moves
// the rest: the marker shows at its place, and a press there finds it and starts moving its point.
TEST_F(FarMarkerTest, AMarkerOutOfItsBarsReachIsDrawnAndHitWhereItShows)
{
    Draw();
    const struct {
        const char* when;
        std::function<void()> step;
        int scrolled;
    } cases[] = {
        {"after a full repaint", [] {}, 0},
        {"after a scroll by a column",
         [this] {
             pane->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0);
             pane->UpdateWindow();
         },
         1},
        {"after a full repaint at that column", [this] { Draw(); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        c.step();
        ASSERT_EQ(pane->GetFirstColumn(), c.scrolled);
        const POINT at = InMarker(c.scrolled);
        EXPECT_EQ(Pixel(at), Red);
        ASSERT_EQ(Hit(at), marker);
        std::unique_ptr<Scenario> press(
            GraphicBubbleButtonDown(Hit(at), MK_LBUTTON, at, pane.get(), nullptr));
        auto* move = dynamic_cast<MoveDecisionPointScenario<Time>*>(press.get());
        ASSERT_NE(move, nullptr);
        EXPECT_EQ(move->GetDecisionPoint(), ahead);
    }
}
} // namespace
