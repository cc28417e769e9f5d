#include "MenuAnswer.h"
#include "PlanPaneFixture.h"

#include "commands/PlanProjectActivityChangedEvent.h"
#include "core/CalendarDays.h"
#include "core/CommandStack.h"
#include "core/DecisionPoint.h"
#include "core/EventBus.h"
#include "core/EventSubscriber.h"
#include "core/Project.h"
#include "core/ProjectActivity.h"
#include "core/ProjectList.h"
#include "core/TypedOnEventEntry.h"
#include "dialogs/PlanEditDecisionPointDialog.h"
#include "graphics/AddPlanDecisionPointGraphic.h"
#include "graphics/Decorator.h"
#include "graphics/PlanAddDecisionPointEvent.h"
#include "graphics/PlanDecisionPointGraphic.h"
#include "graphics/PlanProjectGraphic.h"
#include "graphics/PlanRemoveDecisionPointEvent.h"
#include "graphics/PlanViewPicture.h"
#include "graphics/RemovePlanDecisionPointGraphic.h"
#include "graphics/RowMinutes.h"
#include "interaction/MoveDecisionPointScenario.h"
#include "platform/mfc/CClientDC.h"
#include "platform/win/Gdi.h"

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

// A left press on a marker starts the move gesture with the marker's point and row; the gesture
// ends without a change.
TEST_F(DecisionPointMarkerTest, ALeftPressStartsTheMoveOfThePoint)
{
    PlanDecisionPointGraphic* marker = Marker(first);
    std::unique_ptr<Scenario> scenario(marker->OnButtonDown(0, POINT{}, pane.get(), nullptr));
    auto* move = dynamic_cast<MoveDecisionPointScenario<Time>*>(scenario.get());
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->GetDecisionPoint(), first);
    EXPECT_EQ(move->GetItemKey(), pane->reps[0]->GetRow());

    const State before = Snap();
    Mouse(WM_LBUTTONDOWN, Apex(2, 0, 3));
    Mouse(WM_MOUSEMOVE, Apex(3, 0, 3));
    Mouse(WM_LBUTTONUP, Apex(3, 0, 3));
    RunPendingMessages();
    EXPECT_EQ(Snap(), before);
    EXPECT_FALSE(GetUndoRegistry().CanUndo(model.Instance()));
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
