#include "../core/plan/PlanInvariants.h"
#include "ActivityPaneFixture.h"
#include "interaction/bars/ResizeProjectActivityTimeScenario.h"

#include "app/settings/Options.h"
#include "commands/activities/PlanAddProjectActivityEvent.h"
#include "commands/projects/ProjectCompositeCommand.h"
#include "core/catalogues/Qualification.h"
#include "core/events/EventBus.h"
#include "core/events/StatusBarFeedBackEvent.h"
#include "core/framework/UndoRegistry.h"
#include "core/projects/RelativeConstraint.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/projects/TemplateProjectGraphic.h"
#include "interaction/project-drag/DraggingProjectActivitySet.h"
#include "platform/win/base/Rect.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"
#include "views/behaviours/PlanActivityViewBehaviour.h"
#include "views/behaviours/TemplateActivityViewBehaviour.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace activity_pane;
using model_fixture::Period;

template <class TimeT> std::vector<int> Days(const ProjectActivity<TimeT>* activity)
{
    std::vector<int> days;
    for (const auto& entry : activity->PlanItemsRef()) {
        if constexpr (std::is_same_v<TimeT, Time>)
            days.push_back(entry.first.Day());
        else
            days.push_back(entry.first.Days());
    }
    return days;
}

template <class TimeT> std::size_t ItemsOnRow(const PlanSchemaRow<Task, Resource, TimeT>* row)
{
    return row->Count();
}

class ResizeProjectActivityScenarioTest : public ActivityPaneTest
{
protected:
    void SetUp() override
    {
        ActivityPaneTest::SetUp();
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
        SetUndoDepth(10);
    }
    // Press on the point, moves to each of the others, release at the last.
    static void Drag(CWnd& pane, POINT press, const std::vector<POINT>& moves, bool escape = false)
    {
        SimulateMouse(pane.m_hWnd, WM_LBUTTONDOWN, press);
        for (POINT move : moves)
            SimulateMouse(GetCapture() ? GetCapture() : pane.m_hWnd, WM_MOUSEMOVE, ToCapture(pane, move));
        RunPendingMessages();
        if (escape) {
            SimulateKey(pane.m_hWnd, VK_ESCAPE, true);
            SimulateKey(pane.m_hWnd, VK_ESCAPE, false);
            RunPendingMessages();
        }
        SimulateMouse(GetCapture() ? GetCapture() : pane.m_hWnd, WM_LBUTTONUP, ToCapture(pane, moves.back()));
        RunPendingMessages();
    }
    // A pane point in the client coordinates of the window that holds the mouse.
    static POINT ToCapture(CWnd& pane, POINT point)
    {
        const HWND holder = GetCapture();
        if (!holder || holder == pane.m_hWnd) return point;
        ClientToScreen(pane.m_hWnd, &point);
        ScreenToClient(holder, &point);
        return point;
    }
};

// Template days: day 0 is a Monday; Saturday and Sunday are not worked.
Range<TimeSpan> TemplateDay(int day)
{
    return Range<TimeSpan>(TimeSpan(day, 0, 0, 0), TimeSpan(day + 1, 0, 0, 0));
}

class TemplateResize : public ResizeProjectActivityScenarioTest
{
protected:
    using Pane =
        ActivityPane<TemplateActivityViewBehaviour, ModelTemplate, TemplateLeafActivityItemBehaviour>;

    void SetUp() override
    {
        ResizeProjectActivityScenarioTest::SetUp();
        Show(pane, 0);
        // Mon-Wed 0..2, then Thu-Fri 3..4, touching.
        a = NewActivity({0, 1, 2});
        b = NewActivity({3, 4});
        own.plan.GetProject()->AddRelativeConstraint(new RelativeConstraint<TimeSpan>(0, a, b, 0, 0));
        Rebuild(pane);
    }
    void TearDown() override
    {
        pane.DetachPlan();
        GetUndoRegistry().Clear(&own.plan);
        ResizeProjectActivityScenarioTest::TearDown();
    }
    ProjectActivity<TimeSpan>* NewActivity(std::initializer_list<int> days)
    {
        Project<TimeSpan>* project = own.plan.GetProject();
        auto* activity = new ProjectActivity<TimeSpan>(project);
        project->AddActivity(activity);
        for (int day : days)
            own.AddItem(0, TemplateDay(day))->SetProjectActivity(activity);
        return activity;
    }
    RECT BarRect(ProjectActivity<TimeSpan>* activity)
    {
        return ClientRectOf(pane, 0, BarOf<TemplateProjectGraphic>(pane.Row(0), activity));
    }

    TeamPlan<TimeSpan, ModelTemplate> own{Range<TimeSpan>(TimeSpan::Zero(), TimeSpan(28, 0, 0, 0)), 1, 0};
    Pane pane{&own.plan};
    ProjectActivity<TimeSpan>* a = nullptr;
    ProjectActivity<TimeSpan>* b = nullptr;
};

// The end of A goes two days later, from Thursday 3 to Saturday 5: A gains Thursday and Friday,
// its touching successor B moves on to Monday and Tuesday, and one Undo puts both back.
TEST_F(TemplateResize, StretchingTheEndPushesTheTouchingSuccessorAndOneUndoRestoresBoth)
{
    const RECT bar = BarRect(a);
    const int day = pane.GetColumnWidth();
    const int y = (bar.top + bar.bottom) / 2;
    Drag(pane, POINT{bar.right - 2, y}, {POINT{bar.right + day, y}, POINT{bar.right + 2 * day, y}});
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), Days(a));
    EXPECT_EQ((std::vector<int>{7, 8}), Days(b));
    EXPECT_EQ(7u, ItemsOnRow(own.taskRows[0]));

    ASSERT_TRUE(GetUndoRegistry().CanUndo(&own.plan));
    GetUndoRegistry().Undo(&own.plan);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), Days(a));
    EXPECT_EQ((std::vector<int>{3, 4}), Days(b));
    EXPECT_EQ(5u, ItemsOnRow(own.taskRows[0]));
    EXPECT_EQ(nullptr, GetCapture());
}

// The template resize with SHIFT: B also has Monday 7 and its touching successor C has
// Tuesday 8. The end of A goes one day later with SHIFT held, which counts the weekend: A gains
// Thursday 3, B is planned over Friday 4 to Sunday 6 and C onto Monday 7. B gives up Thursday 3
// and, at its far end, Monday 7 before C takes that day, and keeps Friday 4. Eight bars before
// and after, each inside its activity's days; one Undo gives everything back.
TEST_F(TemplateResize, AShiftStretchTakesEveryBarOfThePushedSuccessorOutsideItsNewDays)
{
    own.AddItem(0, TemplateDay(7))->SetProjectActivity(b);
    ProjectActivity<TimeSpan>* c = NewActivity({8});
    own.plan.GetProject()->AddRelativeConstraint(new RelativeConstraint<TimeSpan>(0, b, c, 0, 0));
    Rebuild(pane);
    const RECT bar = BarRect(a);
    const int day = pane.GetColumnWidth();
    const int y = (bar.top + bar.bottom) / 2;
    SimulateMouse(pane.m_hWnd, WM_LBUTTONDOWN, POINT{bar.right - 2, y}, true);
    SimulateMouse(GetCapture() ? GetCapture() : pane.m_hWnd, WM_MOUSEMOVE,
                  ToCapture(pane, POINT{bar.right + day / 2, y}), true);
    SimulateMouse(GetCapture() ? GetCapture() : pane.m_hWnd, WM_MOUSEMOVE,
                  ToCapture(pane, POINT{bar.right + day, y}), true);
    RunPendingMessages();
    SimulateMouse(GetCapture() ? GetCapture() : pane.m_hWnd, WM_LBUTTONUP,
                  ToCapture(pane, POINT{bar.right + day, y}), true);
    RunPendingMessages();
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3}), Days(a));
    EXPECT_EQ((std::vector<int>{4, 5, 6}), Days(b));
    EXPECT_EQ((std::vector<int>{7}), Days(c));
    EXPECT_EQ(8u, ItemsOnRow(own.taskRows[0]));
    EXPECT_TRUE(PlanInvariants(own.plan));

    ASSERT_TRUE(GetUndoRegistry().CanUndo(&own.plan));
    GetUndoRegistry().Undo(&own.plan);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), Days(a));
    EXPECT_EQ((std::vector<int>{3, 4, 7}), Days(b));
    EXPECT_EQ((std::vector<int>{8}), Days(c));
    EXPECT_TRUE(PlanInvariants(own.plan));
    EXPECT_EQ(nullptr, GetCapture());
}

// Escape in the middle of the drag: every plan item is back in its row, nothing was done.
TEST_F(TemplateResize, EscapeLeavesTheTemplateAsItWas)
{
    const RECT bar = BarRect(a);
    const int day = pane.GetColumnWidth();
    const int y = (bar.top + bar.bottom) / 2;
    Drag(pane, POINT{bar.right - 2, y}, {POINT{bar.right + day, y}, POINT{bar.right + 4 * day, y}}, true);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), Days(a));
    EXPECT_EQ((std::vector<int>{3, 4}), Days(b));
    EXPECT_EQ(5u, ItemsOnRow(own.taskRows[0]));
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&own.plan));
    EXPECT_EQ(nullptr, GetCapture());
}

// A one-day activity keeps its day: its start cannot move later. The clip is one pixel line
// inside the window, at least one pixel wide, and a drag beyond it changes nothing.
TEST_F(TemplateResize, AOneDayActivityKeepsItsDayAndTheClipStaysInTheWindow)
{
    auto* single = NewActivity({10});
    Rebuild(pane);
    const RECT bar = BarRect(single);
    const int day = pane.GetColumnWidth();
    const int y = (bar.top + bar.bottom) / 2;
    RECT before{};
    GetClipCursor(&before);
    {
        ResizeProjectActivityScenario<TimeSpan> scenario(
            &pane, nullptr, BarOf<TemplateProjectGraphic>(pane.Row(0), single), single);
        ASSERT_EQ(1, scenario.Begin(MK_LBUTTON, bar.left + 1, y));
        EXPECT_EQ(1, scenario.IsStartEdge());
        RECT clip{};
        GetClipCursor(&clip);
        RECT client{};
        pane.GetClientRect(&client);
        pane.ClientToScreen(&client);
        EXPECT_EQ(1, clip.bottom - clip.top);
        EXPECT_GE(clip.right - clip.left, 1);
        EXPECT_GT(clip.left, client.left);
        EXPECT_LT(clip.right, client.right);
        scenario.MouseMove(MK_LBUTTON, bar.left + 2 * day, y);
        EXPECT_EQ((Range<Day<TimeSpan>>(Day<TimeSpan>(TimeSpan(10, 0, 0, 0)),
                                        Day<TimeSpan>(TimeSpan(11, 0, 0, 0)))),
                  scenario.GetNewRange());
        scenario.ButtonUp(0, bar.left + 2 * day, y);
    }
    RunPendingMessages();
    EXPECT_EQ((std::vector<int>{10}), Days(single));
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&own.plan));
    RECT after{};
    GetClipCursor(&after);
    EXPECT_TRUE(EqualRect(&before, &after));
    EXPECT_EQ(6u, ItemsOnRow(own.taskRows[0]));
}

// The plan from Monday 1 January 2024.
Range<Time> PlanDay(int day)
{
    return Period(Date(2024, 1, day), Date(2024, 1, day + 1));
}

class PlanResize : public ResizeProjectActivityScenarioTest
{
protected:
    using Pane = ActivityPane<PlanActivityViewBehaviour, OpenPlan, PlanLeafActivityItemBehaviour>;

    void SetUp() override
    {
        ResizeProjectActivityScenarioTest::SetUp();
        // The rows' work team has a competence, so that the activities it gives its rows match it.
        plan.team->GetRequirements().front()->GetAccepted().push_back(&competence);
        Show(pane, 0);
    }
    void TearDown() override
    {
        pane.DetachPlan();
        GetUndoRegistry().Clear(&plan.plan);
        ResizeProjectActivityScenarioTest::TearDown();
    }
    ProjectActivity<Time>* NewActivity(const std::vector<int>& days)
    {
        auto* activity = new ProjectActivity<Time>(&project);
        project.AddActivity(activity);
        for (int day : days)
            plan.AddItem(0, PlanDay(day))->SetProjectActivity(activity);
        PublishEvent(new PlanAddProjectActivityEvent(plan.TaskAt(0), activity));
        return activity;
    }
    // B Mon 1, R Tue-Wed 2..3, C Thu 4 January; B -> R and R -> C touch, B ends two working days
    // before C starts.
    std::array<ProjectActivity<Time>*, 3> HeldChain()
    {
        auto* b = NewActivity({1});
        auto* r = NewActivity({2, 3});
        auto* c = NewActivity({4});
        project.AddRelativeConstraint(new RelativeConstraint<Time>(0, b, r, 0, 0));
        project.AddRelativeConstraint(new RelativeConstraint<Time>(0, r, c, 0, 0));
        project.AddRelativeConstraint(new RelativeConstraint<Time>(0, b, c, 2, 2));
        return {b, r, c};
    }
    RECT BarRect(ProjectActivity<Time>* activity)
    {
        return ClientRectOf(pane, 0, BarOf<PlanProjectGraphic>(pane.Row(0), activity));
    }
    // Every activity and constraint of the project away, for the next case.
    void ClearProject()
    {
        // The undo steps may hold wrappers of the activities: they go first.
        GetUndoRegistry().Clear(&plan.plan);
        for (auto* constraint :
             std::vector(project.GetRelativeConstraints().begin(), project.GetRelativeConstraints().end()))
            (void)project.RemoveRelativeConstraint(constraint);
        for (auto* each : std::vector(project.GetActivities().begin(), project.GetActivities().end())) {
            for (auto& entry : std::vector(each->PlanItemsRef().begin(), each->PlanItemsRef().end()))
                delete plan.taskRows[0]->Remove(entry.first).release();
            (void)project.RemoveActivity(each);
        }
        Rebuild(pane);
    }

    Qualification competence{1};
    TeamPlan<Time, OpenPlan> plan{Period(Date(2024, 1, 1), Date(2024, 3, 31)), 1, 0};
    Pane pane{&plan.plan};
    Project<Time> project{&plan.plan, &plan.plan.GetProjectList()};
};

// Tue 2 to Fri 5 January. A press picks the nearer edge by whole days, the end on a tie; the drag
// moves that edge by working days, and the neighbour on the side that stays is held fixed only
// while the gesture runs.
TEST_F(PlanResize, ThePressPicksTheNearerEdgeAndTheDragMovesIt)
{
    struct Case {
        const char* name;
        int pressDay;   // the boundary pressed, a January midnight
        int releaseDay; // the boundary released on
        bool shift;     // held at the press: every calendar day counts
        bool startEdge;
        std::vector<int> after;
        const char* box; // new length in plan items, then the change
    } cases[] = {
        {"on the start", 2, 1, false, true, {1, 2, 3, 4, 5}, "5 - 1"},
        {"on the end, shrinking", 6, 5, false, false, {2, 3, 4}, "3 - 1"},
        {"nearer the start", 3, 4, false, true, {4, 5}, "2 - 2"},
        {"a tie drags the end", 4, 9, false, false, {2, 3, 4, 5, 8}, "5 - 1"},
        {"SHIFT counts the weekend", 6, 9, true, false, {2, 3, 4, 5, 6, 7, 8}, "7 - 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* activity = NewActivity({2, 3, 4, 5});
        auto* before = NewActivity({12});
        project.AddRelativeConstraint(new RelativeConstraint<Time>(0, before, activity, -100, 100));
        const RECT bar = BarRect(activity);
        const int day = pane.GetColumnWidth();
        const int y = (bar.top + bar.bottom) / 2;
        auto at = [&](int january) { return POINT{bar.left + (january - 2) * day, y}; };
        // A press a third of a day after the boundary still means that boundary.
        const POINT press{at(c.pressDay).x + day / 3, y};
        auto scenario = std::make_unique<ResizeProjectActivityTimeScenario>(
            &pane, nullptr, BarOf<PlanProjectGraphic>(pane.Row(0), activity), activity);
        EXPECT_EQ(scenario->GetDrawingWnd().m_hWnd, GetCapture());
        ASSERT_EQ(1, scenario->Begin(MK_LBUTTON | (c.shift ? MK_SHIFT : 0), press.x, press.y));
        EXPECT_EQ(c.startEdge, scenario->IsStartEdge() != 0);
        // An end drag holds the predecessor; a start drag holds nothing here. The model's fixed
        // flag is not the gesture's to write.
        EXPECT_EQ(c.startEdge ? 0u : 1u, scenario->GetMarked().size());
        EXPECT_EQ(0, before->IsFixed());
        scenario->MouseMove(MK_LBUTTON, at(c.releaseDay).x, y);
        EXPECT_TRUE(scenario->IsAccepted());
        EXPECT_EQ(c.box, scenario->GetInfoBox().GetText());
        scenario->ButtonUp(0, at(c.releaseDay).x, y);
        scenario.reset();
        RunPendingMessages();
        EXPECT_EQ(c.after, Days(activity));
        // The other activity of the same work team is not the one resized; held by an end drag,
        // it stays (a start drag moves it along its constraint).
        if (!c.startEdge) {
            EXPECT_EQ((std::vector<int>{12}), Days(before));
        }
        EXPECT_EQ(0, before->IsFixed());
        EXPECT_EQ(nullptr, GetCapture());
        GetUndoRegistry().Undo(&plan.plan);
        EXPECT_EQ((std::vector<int>{2, 3, 4, 5}), Days(activity));
        ClearProject();
    }
}

// The dragged-project model places the resize: the resized activity gets the new range on its
// row, a neighbour the link no longer allows where it was goes to the first place the link
// allows, and one the link still allows keeps its days. A pushed successor moves off the days the
// resized activity takes before they are taken, and one Undo gives back every bar.
TEST_F(PlanResize, TheModelPushesOnlyWhatTheLinksNoLongerAllowAndUndoGivesBackTheBars)
{
    struct Case {
        const char* name;
        std::vector<int> neighbour; // January days
        bool neighbourFirst;        // the neighbour is the predecessor
        int earliest, latest;       // working days between the predecessor's end and the successor's start
        int pressDay, releaseDay;   // boundaries of the resized Tue 2 to Thu 4
        std::vector<int> resized;   // its days after the release
        std::vector<int> pushed;    // the neighbour's
    } cases[] = {
        {"a touching successor is pushed over the weekend", {5}, false, 0, 0, 5, 6, {2, 3, 4, 5}, {8}},
        {"a touching successor follows a shrunk end", {5}, false, 0, 0, 5, 4, {2, 3}, {4}},
        {"a successor with room left keeps its days", {10}, false, 0, 10, 5, 6, {2, 3, 4, 5}, {10}},
        {"a predecessor the link still allows keeps its days",
         {12},
         true,
         -100,
         100,
         2,
         1,
         {1, 2, 3, 4},
         {12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* resized = NewActivity({2, 3, 4});
        auto* neighbour = NewActivity(c.neighbour);
        project.AddRelativeConstraint(
            c.neighbourFirst ? new RelativeConstraint<Time>(0, neighbour, resized, c.earliest, c.latest)
                             : new RelativeConstraint<Time>(0, resized, neighbour, c.earliest, c.latest));
        const RECT bar = BarRect(resized);
        const int day = pane.GetColumnWidth();
        const int y = (bar.top + bar.bottom) / 2;
        auto at = [&](int january) { return POINT{bar.left + (january - 2) * day, y}; };
        {
            ResizeProjectActivityTimeScenario scenario(
                &pane, nullptr, BarOf<PlanProjectGraphic>(pane.Row(0), resized), resized);
            ASSERT_EQ(1, scenario.Begin(MK_LBUTTON, at(c.pressDay).x, y));
            ASSERT_NE(nullptr, scenario.GetDragSet());
            scenario.MouseMove(MK_LBUTTON, at(c.releaseDay).x, y);
            EXPECT_TRUE(scenario.IsAccepted());
            // The frame shows what the model placed.
            EXPECT_EQ(scenario.GetNewRange(), scenario.GetDragSet()->GetGrabbed()->GetRange());
            scenario.ButtonUp(0, at(c.releaseDay).x, y);
            EXPECT_EQ(nullptr, scenario.GetDragSet());
        }
        RunPendingMessages();
        EXPECT_EQ(c.resized, Days(resized));
        EXPECT_EQ(c.pushed, Days(neighbour));
        EXPECT_EQ(c.resized.size() + c.pushed.size(), ItemsOnRow(plan.taskRows[0]));
        ASSERT_TRUE(GetUndoRegistry().CanUndo(&plan.plan));
        GetUndoRegistry().Undo(&plan.plan);
        EXPECT_EQ((std::vector<int>{2, 3, 4}), Days(resized));
        EXPECT_EQ(c.neighbour, Days(neighbour));
        EXPECT_EQ(3 + c.neighbour.size(), ItemsOnRow(plan.taskRows[0]));
        ClearProject();
    }
}
// A bar moved or resized by the hour: A's only bar runs from Monday 1 at 22:00 to Tuesday 2 at
// 22:00, so A's days are Monday alone while its bar lies on most of Tuesday. Its end stretched by
// a day, to Wednesday 3, would lay a new bar on Tuesday, over A's own: the row refuses it, the
// resize refuses as a whole, nothing is recorded, and the status bar says why.
TEST_F(PlanResize, AStretchOntoTimeABarHoldsRefusesAsAWholeAndSaysWhy)
{
    auto* activity = new ProjectActivity<Time>(&project);
    project.AddActivity(activity);
    const Range<Time> bar(Date(2024, 1, 1, 22), Date(2024, 1, 2, 22));
    plan.AddItem(0, bar)->SetProjectActivity(activity);
    PublishEvent(new PlanAddProjectActivityEvent(plan.TaskAt(0), activity));
    ASSERT_EQ((Range<Day<Time>>(Day<Time>(Date(2024, 1, 1)), Day<Time>(Date(2024, 1, 2)))),
              activity->GetDayRange());
    const RECT drawn = BarRect(activity);
    const int day = pane.GetColumnWidth();
    const int y = (drawn.top + drawn.bottom) / 2;
    EventLog<StatusBarFeedBackEvent> status;
    Drag(pane, POINT{drawn.right - 2, y}, {POINT{drawn.right + day / 2, y}, POINT{drawn.right + day, y}});
    ASSERT_EQ(1u, activity->PlanItemsRef().size());
    EXPECT_EQ(bar, activity->PlanItemsRef().begin()->second->GetPeriod());
    EXPECT_EQ(1u, ItemsOnRow(plan.taskRows[0]));
    EXPECT_TRUE(PlanInvariants(plan.plan));
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan.plan));
    EXPECT_EQ((std::vector<std::string>{ProjectCompositeCommand<Time>::RefusalText}), status.texts);
    EXPECT_EQ(nullptr, GetCapture());
    ClearProject();
}

// Escape, or a rebuild of the pane (F5) while the model pushes a neighbour: the gesture ends, the
// frames go, every plan item is back in its row and nothing is done; the release that follows
// posts nothing. After Escape the same drag released carries the model's result out through the
// pane (the fixture's rebuild shows no bars of its activities, so that case stops there).
TEST_F(PlanResize, AnInterruptedResizePutsEveryBarBackAndDoesNothing)
{
    const struct {
        const char* name;
        std::function<void(Pane&)> interrupt;
        bool dragAgain;
    } cases[] = {
        {"Escape",
         [](Pane& pane) {
             SimulateKey(pane.m_hWnd, VK_ESCAPE, true);
             SimulateKey(pane.m_hWnd, VK_ESCAPE, false);
         },
         true},
        {"a rebuild", [](Pane& pane) { pane.Refresh(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* resized = NewActivity({2, 3, 4});
        auto* pushed = NewActivity({5});
        project.AddRelativeConstraint(new RelativeConstraint<Time>(0, resized, pushed, 0, 0));
        const RECT bar = BarRect(resized);
        const int day = pane.GetColumnWidth();
        const int y = (bar.top + bar.bottom) / 2;
        const POINT press{bar.right - 2, y};
        const POINT to{bar.right + 2 * day, y};
        SimulateMouse(pane.m_hWnd, WM_LBUTTONDOWN, press);
        SimulateMouse(GetCapture() ? GetCapture() : pane.m_hWnd, WM_MOUSEMOVE, ToCapture(pane, to));
        RunPendingMessages();
        ASSERT_NE(nullptr, pane.GetScenarioHandler().GetScenario());
        c.interrupt(pane);
        RunPendingMessages();
        EXPECT_EQ(nullptr, pane.GetScenarioHandler().GetScenario());
        EXPECT_EQ(nullptr, GetCapture());
        SimulateMouse(pane.m_hWnd, WM_LBUTTONUP, to);
        RunPendingMessages();
        EXPECT_EQ((std::vector<int>{2, 3, 4}), Days(resized));
        EXPECT_EQ((std::vector<int>{5}), Days(pushed));
        EXPECT_EQ(4u, ItemsOnRow(plan.taskRows[0]));
        EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan.plan));
        if (c.dragAgain) {
            Drag(pane, press, {POINT{bar.right + day, y}, to});
            EXPECT_EQ((std::vector<int>{2, 3, 4, 5}), Days(resized));
            EXPECT_EQ((std::vector<int>{8}), Days(pushed));
        }
        ClearProject();
    }
}

// B Mon 1, R Tue-Wed 2..3, C Thu 4 January; B -> R and R -> C touch, B ends two working days
// before C starts. Stretching R's end pushes C, which would pull the held B along: the step is
// refused and B keeps its day.
TEST_F(PlanResize, AHeldPredecessorReachedThroughASuccessorRefusesTheStep)
{
    auto [b, r, c] = HeldChain();
    const RECT bar = BarRect(r);
    const int y = (bar.top + bar.bottom) / 2;
    {
        ResizeProjectActivityTimeScenario scenario(&pane, nullptr, BarOf<PlanProjectGraphic>(pane.Row(0), r),
                                                   r);
        ASSERT_EQ(1, scenario.Begin(MK_LBUTTON, bar.right - 2, y));
        ASSERT_EQ(0, scenario.IsStartEdge());
        scenario.MouseMove(MK_LBUTTON, bar.right + pane.GetColumnWidth(), y);
        EXPECT_FALSE(scenario.IsAccepted());
        EXPECT_EQ(0, b->IsFixed());
        scenario.ButtonUp(0, bar.right + pane.GetColumnWidth(), y);
    }
    RunPendingMessages();
    EXPECT_EQ((std::vector<int>{1}), Days(b));
    EXPECT_EQ(0, b->IsFixed());
}

// The refused step of the test above, released with CTRL held: the model's result is carried out
// all the same. R gets Thursday, C is pushed to Friday, the held B keeps its day, and one Undo
// gives back every bar.
TEST_F(PlanResize, CtrlForcesARefusedResizeAndTheHeldPredecessorStays)
{
    auto [b, r, c] = HeldChain();
    const RECT bar = BarRect(r);
    const int y = (bar.top + bar.bottom) / 2;
    const int x = bar.right + pane.GetColumnWidth();
    {
        ResizeProjectActivityTimeScenario scenario(&pane, nullptr, BarOf<PlanProjectGraphic>(pane.Row(0), r),
                                                   r);
        ASSERT_EQ(1, scenario.Begin(MK_LBUTTON, bar.right - 2, y));
        scenario.MouseMove(MK_LBUTTON, x, y);
        EXPECT_FALSE(scenario.IsAccepted());
        SimulateKey(pane.m_hWnd, VK_CONTROL, true);
        RunPendingMessages();
        EXPECT_EQ(0, scenario.GetCursorId());
        scenario.ButtonUp(MK_CONTROL, x, y);
        SimulateKey(pane.m_hWnd, VK_CONTROL, false);
    }
    RunPendingMessages();
    EXPECT_EQ((std::vector<int>{1}), Days(b));
    EXPECT_EQ((std::vector<int>{2, 3, 4}), Days(r));
    EXPECT_EQ((std::vector<int>{5}), Days(c));
    ASSERT_TRUE(GetUndoRegistry().CanUndo(&plan.plan));
    GetUndoRegistry().Undo(&plan.plan);
    EXPECT_EQ((std::vector<int>{1}), Days(b));
    EXPECT_EQ((std::vector<int>{2, 3}), Days(r));
    EXPECT_EQ((std::vector<int>{4}), Days(c));
    ClearProject();
}

// With TAB held at the press nothing is pushed: the touching successor keeps its day in its row.
// Stretching onto it is refused and posts nothing; forced with CTRL, the stretched activity no
// longer fits its row and becomes an Abe over the new days, the successor's bar stays, and one
// Undo gives back both.
TEST_F(PlanResize, WithTabTheLinkedActivitiesKeepTheirDaysInTheirRows)
{
    for (const bool control : {false, true}) {
        SCOPED_TRACE(control ? "CTRL" : "no CTRL");
        auto* r = NewActivity({2, 3});
        auto* c = NewActivity({4});
        project.AddRelativeConstraint(new RelativeConstraint<Time>(0, r, c, 0, 0));
        const RECT bar = BarRect(r);
        const int y = (bar.top + bar.bottom) / 2;
        const int x = bar.right + pane.GetColumnWidth();
        {
            ResizeProjectActivityTimeScenario scenario(&pane, nullptr,
                                                       BarOf<PlanProjectGraphic>(pane.Row(0), r), r);
            SimulateKey(pane.m_hWnd, VK_TAB, true);
            RunPendingMessages();
            ASSERT_EQ(1, scenario.Begin(MK_LBUTTON, bar.right - 2, y));
            SimulateKey(pane.m_hWnd, VK_TAB, false);
            RunPendingMessages();
            EXPECT_EQ(0, scenario.RespectsRelations());
            scenario.MouseMove(MK_LBUTTON, x, y);
            EXPECT_FALSE(scenario.IsAccepted());
            if (control) SimulateKey(pane.m_hWnd, VK_CONTROL, true);
            RunPendingMessages();
            scenario.ButtonUp(0, x, y);
            if (control) SimulateKey(pane.m_hWnd, VK_CONTROL, false);
        }
        RunPendingMessages();
        EXPECT_EQ((std::vector<int>{4}), Days(c));
        if (control) {
            // An Abe has no bars of its own.
            EXPECT_TRUE(Days(r).empty());
            EXPECT_EQ(1u, ItemsOnRow(plan.taskRows[0]));
            GetUndoRegistry().Undo(&plan.plan);
        } else {
            EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan.plan));
        }
        EXPECT_EQ((std::vector<int>{2, 3}), Days(r));
        EXPECT_EQ((std::vector<int>{4}), Days(c));
        EXPECT_EQ(3u, ItemsOnRow(plan.taskRows[0]));
        ClearProject();
    }
}

// The plan ends on Sunday 31 March: an activity ending with the plan's last Saturday has no
// working day left to move its end to. Neither the press's own point nor a move before the start
// changes it: no empty or inverted range.
TEST_F(PlanResize, AnEndAtThePlansLastDayOffStaysWhereItIs)
{
    struct Case {
        const char* name;
        std::vector<int> march;
        int moveDays; // from the end boundary
    } cases[] = {
        {"Friday and Saturday, moved onto the press", {29, 30}, 0},
        {"Saturday only, moved a day before", {30}, -1},
        {"Saturday only, moved three days before", {30}, -3},
    };
    // Wide enough to show all of March.
    pane.MoveWindow(0, 0, 3200, 150);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* activity = new ProjectActivity<Time>(&project);
        project.AddActivity(activity);
        for (int day : c.march)
            plan.AddItem(0, Period(Date(2024, 3, day), Date(2024, 3, day + 1)))->SetProjectActivity(activity);
        PublishEvent(new PlanAddProjectActivityEvent(plan.TaskAt(0), activity));
        const auto range = activity->GetDayRange();
        const RECT bar = BarRect(activity);
        const int y = (bar.top + bar.bottom) / 2;
        const POINT press{bar.right - 2, y};
        {
            ResizeProjectActivityTimeScenario scenario(
                &pane, nullptr, BarOf<PlanProjectGraphic>(pane.Row(0), activity), activity);
            ASSERT_EQ(1, scenario.Begin(MK_LBUTTON, press.x, press.y));
            EXPECT_EQ(0, scenario.IsStartEdge());
            const int x = press.x + c.moveDays * pane.GetColumnWidth();
            scenario.MouseMove(MK_LBUTTON, x, y);
            EXPECT_EQ(range, scenario.GetNewRange());
            scenario.ButtonUp(0, x, y);
        }
        RunPendingMessages();
        EXPECT_EQ(c.march, Days(activity));
        EXPECT_EQ(nullptr, GetCapture());
        for (auto& entry : std::vector(activity->PlanItemsRef().begin(), activity->PlanItemsRef().end()))
            delete plan.taskRows[0]->Remove(entry.first).release();
        (void)project.RemoveActivity(activity);
        GetUndoRegistry().Clear(&plan.plan);
        Rebuild(pane);
    }
}
} // namespace
