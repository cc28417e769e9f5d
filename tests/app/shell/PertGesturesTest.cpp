#include "DayColumnPlanFixture.h"

#include "app/ProjectSelectedEvent.h"
#include "app/ResolutionManager.h"
#include "app/settings/Options.h"
#include "app/shell/CommandIds.h"
#include "commands/activities/AddProjectActivityAbeCommand.h"
#include "commands/activities/AddProjectActivityCommand.h"
#include "commands/activities/DeleteProjectActivityCommand.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "commands/plan-items/DeletePlanItemCommand.h"
#include "core/events/EventBus.h"
#include "core/framework/CommandStack.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/projects/RelativeConstraint.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/Decorator.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/constraints/ConstraintDecorator.h"
#include "graphics/gestures/RequestSplitPlanProjectActivityEvent.h"
#include "graphics/gestures/SplitPlanProjectActivityGraphic.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/pictures/RowMinutes.h"
#include "interaction/gestures/CreateConstraintScenario.h"
#include "interaction/gestures/SplitProjectActivityScenario.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/base/Rect.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WindowTable.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/RefreshEvent.h"
#include "views/planview/ScenarioHandler.h"
#include "views/planview/TogglePertModeEvent.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Days = Range<Day<Time>>;

std::vector<int> BarDays(const ProjectActivity<Time>& activity)
{
    std::vector<int> days;
    for (const auto& entry : activity.PlanItemsRef())
        days.push_back(entry.second->GetPeriod().From().Day());
    return days;
}

// The first split marker in a row picture.
class FindMarker : public Visitor
{
public:
    int VisitSplitPlanProjectActivityGraphic(SplitPlanProjectActivityGraphic* marker) override
    {
        found = marker;
        return 1;
    }
    SplitPlanProjectActivityGraphic* found = nullptr;
};

// The item bars of a pane that show one of the given items, hidden or not.
class ItemBarsOf : public Visitor
{
public:
    explicit ItemBarsOf(std::vector<PlanItem<Task, Resource, Time>*> items) : items_(std::move(items)) {}
    int VisitPlanActivityGraphic(PlanActivityGraphic* bar) override
    {
        count += std::count(items_.begin(), items_.end(), bar->GetItem());
        return 0;
    }
    int count = 0;

private:
    std::vector<PlanItem<Task, Resource, Time>*> items_;
};

// A PERT project on the first task row of the stored plan: the gestures on its bars, one step each.
class PertGesturesTest : public DayColumnPlanTest
{
protected:
    void SetUp() override
    {
        DayColumnPlanTest::SetUp();
        ActualPlan& plan = *GetActualPlan();
        project = new Project<Time>(&plan, &plan.GetProjectList());
        project->TitleRef().AssignChars("Harbour");
        plan.GetProjectList().Append(project);
        PublishEvent(new ProjectSelectedEvent(project));
        PublishEvent(new TogglePertModeEvent);
        RunPendingMessages();
        gridRow = FindRow(*Activities(), [](PlanItemRep* rep) { return TaskPicture(rep) != nullptr; });
        ASSERT_GT(gridRow, 0);
        row = Picture()->GetRow();
    }
    void TearDown() override
    {
        PublishEvent(new TogglePertModeEvent);
        PublishEvent(new ProjectSelectedEvent(nullptr));
        DayColumnPlanTest::TearDown();
    }

    static PlanActivityPicture* TaskPicture(PlanItemRep* rep)
    {
        auto* entry = rep ? dynamic_cast<Decorator*>(rep->GetPicture()) : nullptr;
        return entry ? dynamic_cast<PlanActivityPicture*>(entry->GetInner()) : nullptr;
    }
    PlanActivityPicture* Picture()
    {
        return TaskPicture(reinterpret_cast<PlanItemRep*>(Activities()->GetRowData(gridRow)));
    }

    // The row's item units and its client pixels.
    POINT ToClient(POINT logical)
    {
        {
            MappedWindowDC dc(Activities()->CreateItemDCSetup(gridRow), Activities()->GetWindow());
            dc->LPtoDP(&logical);
        }
        EXPECT_TRUE(Activities()->RowToClient(gridRow, logical));
        return logical;
    }
    POINT AtNoon(int day, int y = 50) { return ToClient(POINT{Date(2024, 3, day, 12).ToMinutes(), y}); }

    ProjectActivity<Time>* AddActivity(const Days& days)
    {
        auto* add = new AddProjectActivityCommand<Time>(row, project, days, 0);
        ProjectActivity<Time>* activity = add->GetActivity();
        const std::size_t before = project->GetActivities().Count();
        DoCommand(add);
        RunPendingMessages();
        // A refused command is gone, and its activity with it.
        return project->GetActivities().Count() > before ? activity : nullptr;
    }
    ProjectActivityAbe<Time>* AddAbe(const Days& days, int workingDays)
    {
        DoCommand(new AddProjectActivityAbeCommand<Time>(row, project, days, workingDays));
        RunPendingMessages();
        return dynamic_cast<ProjectActivityAbe<Time>*>(project->GetActivities().Back());
    }

    SplitPlanProjectActivityGraphic* Marker()
    {
        FindMarker find;
        Picture()->AcceptAll(&find);
        return find.found;
    }
    // Asks for the marker as the bar's menu entry does and waits until it is drawn.
    SplitPlanProjectActivityGraphic* RequestMarker(ProjectActivity<Time>* activity)
    {
        PublishEvent(new RequestSplitPlanProjectActivityEvent(activity));
        EXPECT_TRUE(RunMessagesUntil([&] { return Marker() && Marker()->GetPoints()[0].x != 0; }));
        return Marker();
    }

    Scenario* Running() { return Activities()->GetScenarioHandler().GetScenario(); }

    // Presses at the point, moves on to the target, calls back and then releases or cancels.
    void Drag(POINT from, POINT to, const std::function<void()>& beforeRelease, bool escape = false)
    {
        HWND pane = Activities()->m_hWnd;
        SimulateMouse(pane, WM_LBUTTONDOWN, from);
        SimulateMouse(pane, WM_MOUSEMOVE, POINT{from.x + 2, from.y});
        SimulateMouse(pane, WM_MOUSEMOVE, to);
        RunPendingMessages();
        if (beforeRelease) beforeRelease();
        if (escape) {
            SimulateKey(pane, VK_ESCAPE, true);
            SimulateKey(pane, VK_ESCAPE, false);
        }
        SimulateMouse(pane, WM_LBUTTONUP, to);
        RunPendingMessages();
        ResetKeyStates();
    }
    // A point inside the marker's triangle, in client pixels.
    POINT InsideMarker(SplitPlanProjectActivityGraphic* marker)
    {
        const POINT* points = marker->GetPoints();
        const POINT apex = ToClient(points[0]);
        const POINT base = ToClient(points[1]);
        return POINT{apex.x, (2 * apex.y + base.y) / 3 + (base.y < apex.y ? -1 : 1)};
    }

    static Days March(int from, int to)
    {
        return Days(Day<Time>(Date(2024, 3, from)), Day<Time>(Date(2024, 3, to)));
    }

    Project<Time>* project = nullptr;
    PlanSchemaRow<Task, Resource, Time>* row = nullptr;
    int gridRow = 0;
};

TEST_F(PertGesturesTest, TheSplitMarkerSitsAtTheMiddleDayAndTheGestureSplitsThereAsOneStep)
{
    const struct {
        const char* name;
        bool abe;
        int from, to;  // the activity's days
        int markerDay; // d + its length / 2
        int releaseDay;
        std::vector<int> firstBars, secondBars; // ordinary activity
        int splitDay;                           // where the first part ends now
        int firstDays, secondDays;              // Abe: working days of the two parts
    } cases[] = {
        {"in the middle", false, 11, 16, 13, 13, {11, 12}, {13, 14, 15}, 13, 0, 0},
        {"on the first day", false, 11, 16, 13, 11, {11}, {12, 13, 14, 15}, 12, 0, 0},
        {"on the day after the last", false, 11, 16, 13, 16, {11, 12, 13, 14}, {15}, 15, 0, 0},
        {"an Abe", true, 11, 16, 13, 14, {}, {}, 14, 3, 2},
        {"ten days", false, 4, 14, 9, 12, {4, 5, 6, 7, 8, 11}, {12, 13}, 12, 0, 0},
        {"three days", false, 11, 14, 12, 13, {11, 12}, {13}, 13, 0, 0},
    };
    // The screen x of a day's start on the bar's line.
    auto screenX = [&](int day) {
        POINT point = ToClient(POINT{RowMinutes(Day<Time>(Date(2024, 3, day))), 40});
        ClientToScreen(Activities()->m_hWnd, &point);
        return point.x;
    };
    // The row's own item lies on the 4th, where the ten days begin: it goes first.
    ASSERT_EQ(row->Count(), 1u);
    DoCommand(new DeletePlanItemCommand<Task, Resource, Time>(row->begin()->second.get(), 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectActivity<Time>* activity =
            c.abe ? AddAbe(March(c.from, c.to), 5) : AddActivity(March(c.from, c.to));
        ASSERT_NE(activity, nullptr);
        const std::size_t steps = Steps();

        SplitPlanProjectActivityGraphic* marker = RequestMarker(activity);
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->GetActivity(), activity);
        // At the middle day on the bar's top edge: down onto a bar, up under the band.
        const POINT* points = marker->GetPoints();
        EXPECT_NEAR(points[0].x, RowMinutes(Day<Time>(Date(2024, 3, c.markerDay))), 60);
        EXPECT_EQ(points[1].y < points[0].y, !c.abe);
        EXPECT_EQ(points[3].x, points[0].x);
        EXPECT_EQ(marker->GetCursorId(points[0]), 0);

        Drag(InsideMarker(marker), AtNoon(c.releaseDay), [&] {
            auto* split = dynamic_cast<SplitProjectActivityScenario<Time>*>(Running());
            ASSERT_NE(split, nullptr);
            EXPECT_EQ(split->GetSplitCursorId(), c.abe ? 310 : 309);
            EXPECT_EQ(Marker(), nullptr) << "the marker goes when the gesture begins";
            RECT clip{};
            GetClipCursor(&clip);
            EXPECT_EQ(clip.bottom - clip.top, 1) << "the cursor keeps to the bar's line";
            // From the start of the second day to the start of the last, which the cursor reaches.
            EXPECT_EQ(clip.left, screenX(c.from + 1));
            EXPECT_EQ(clip.right, screenX(c.to - 1) + 1);
        });
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(Steps(), steps + 1);
        ASSERT_EQ(project->GetActivities().Count(), 2u);
        ProjectActivity<Time>* second = project->GetActivities().Back();
        ASSERT_NE(second, activity);
        ASSERT_EQ(activity->OutgoingRef().size(), 1u);
        EXPECT_EQ(activity->OutgoingRef()[0]->GetRhs(), second);
        EXPECT_EQ(activity->OutgoingRef()[0]->GetEarliest(), 0);
        EXPECT_EQ(activity->OutgoingRef()[0]->GetLatest(), 0);
        EXPECT_EQ(activity->GetDayRange().To(), Day<Time>(Date(2024, 3, c.splitDay)));
        if (c.abe) {
            EXPECT_EQ(activity->GetDays(), c.firstDays);
            EXPECT_EQ(second->GetDays(), c.secondDays);
            EXPECT_EQ(second->GetDayRange(), March(c.splitDay, c.to));
        } else {
            EXPECT_EQ(BarDays(*activity), c.firstBars);
            EXPECT_EQ(BarDays(*second), c.secondBars);
        }

        Undo();
        ASSERT_EQ(project->GetActivities().Count(), 1u);
        EXPECT_EQ(project->GetActivities().Front(), activity);
        EXPECT_TRUE(project->GetRelativeConstraints().IsEmpty());
        EXPECT_EQ(activity->GetDayRange(), March(c.from, c.to));
        if (c.abe) {
            EXPECT_EQ(activity->GetDays(), 5);
        } else {
            std::vector<int> whole = c.firstBars;
            whole.insert(whole.end(), c.secondBars.begin(), c.secondBars.end());
            EXPECT_EQ(BarDays(*activity), whole);
        }
        Undo();
        ASSERT_TRUE(project->GetActivities().IsEmpty());
    }
}

TEST_F(PertGesturesTest, EscapeDuringTheSplitRemovesTheMarkerAndSplitsNothing)
{
    ProjectActivity<Time>* activity = AddActivity(March(11, 16));
    const std::size_t steps = Steps();
    RECT freeClip{};
    GetClipCursor(&freeClip);
    Drag(InsideMarker(RequestMarker(activity)), AtNoon(13), {}, true);
    EXPECT_EQ(Marker(), nullptr);
    EXPECT_EQ(Steps(), steps);
    EXPECT_EQ(project->GetActivities().Count(), 1u);
    EXPECT_EQ(BarDays(*activity), (std::vector<int>{11, 12, 13, 14, 15}));
    RECT after{};
    GetClipCursor(&after);
    EXPECT_TRUE(EqualRect(&after, &freeClip));
    EXPECT_EQ(GetCapture(), nullptr);
    // Asked again, a new marker comes.
    EXPECT_NE(RequestMarker(activity), nullptr);
}

// Without a day strictly inside its range an activity is not split, whatever the marker says.
TEST_F(PertGesturesTest, AnActivityOfOneDayIsNotSplit)
{
    ProjectActivity<Time>* activity = AddActivity(March(12, 13));
    const std::size_t steps = Steps();
    SplitPlanProjectActivityGraphic* marker = RequestMarker(activity);
    ASSERT_NE(marker, nullptr);
    Drag(InsideMarker(marker), AtNoon(12), {});
    EXPECT_EQ(Steps(), steps);
    ASSERT_EQ(project->GetActivities().Count(), 1u);
    EXPECT_EQ(BarDays(*activity), (std::vector<int>{12}));
    EXPECT_EQ(GetCapture(), nullptr);
}

// The two parts and the constraint between them are what the plan stores: opened again, the
// project has both activities with their bars, the second following the first directly.
TEST_F(PertGesturesTest, ASplitActivityIsStoredAsTwoActivitiesThatFollowEachOther)
{
    ProjectActivity<Time>* activity = AddActivity(March(11, 16));
    project->TitleRef().AssignChars("Quay");
    Drag(InsideMarker(RequestMarker(activity)), AtNoon(13), {});
    ASSERT_EQ(project->GetActivities().Count(), 2u);
    ASSERT_TRUE(SaveOpenPlan());
    ClosePlan();
    OpenTestPlan();
    RunPendingMessages();

    const Project<Time>* stored = nullptr;
    for (const Project<Time>* candidate : GetActualPlan()->GetProjectList())
        if (std::string(candidate->Title().Chars()) == "Quay") stored = candidate;
    ASSERT_NE(stored, nullptr);
    std::vector<std::vector<int>> bars;
    for (const ProjectActivity<Time>* part : stored->GetActivities())
        bars.push_back(BarDays(*part));
    std::sort(bars.begin(), bars.end());
    EXPECT_EQ(bars, (std::vector<std::vector<int>>{{11, 12}, {13, 14, 15}}));
    ASSERT_EQ(stored->GetRelativeConstraints().Count(), 1u);
    const RelativeConstraint<Time>* tie = stored->GetRelativeConstraints().Front();
    EXPECT_EQ(BarDays(*tie->GetLhs()), (std::vector<int>{11, 12}));
    EXPECT_EQ(BarDays(*tie->GetRhs()), (std::vector<int>{13, 14, 15}));
    EXPECT_EQ(tie->GetEarliest(), 0);
    EXPECT_EQ(tie->GetLatest(), 0);
}

// The centre of the connector square at the right end of the activity's bar on the day.
POINT HandleOf(IPlanView& pane, POINT onBar)
{
    auto* bar = dynamic_cast<ConstraintDecorator<Time>*>(pane.GetPicture()->FindGraphicAt(onBar));
    EXPECT_NE(bar, nullptr) << "a bar of the PERT project has its connector";
    if (!bar) return onBar;
    const RECT& handle = bar->GetHandle();
    EXPECT_LT(handle.left, handle.right);
    return POINT{(handle.left + handle.right) / 2, (handle.top + handle.bottom) / 2};
}

// A drawn line asks for the present gap in working days on both sides: Tuesday's end to
// Thursday's start leaves Wednesday. Every bar that may not follow is refused with the deny cursor.
TEST_F(PertGesturesTest, ADrawnConstraintJoinsTwoActivitiesOfTheProjectWithTheirGap)
{
    ProjectActivity<Time>* first = AddActivity(March(11, 13));
    ProjectActivity<Time>* second = AddActivity(March(14, 16));
    AddAbe(March(11, 13), 2);
    ActualPlan& plan = *GetActualPlan();
    auto* other = new Project<Time>(&plan, &plan.GetProjectList());
    plan.GetProjectList().Append(other);
    DoCommand(new AddProjectActivityCommand<Time>(row, other, March(8, 9), 0));
    RunPendingMessages();

    const struct {
        const char* name;
        int fromDay; // a day of the source's bar
        POINT to;
        bool accepted;
    } cases[] = {
        {"onto its own bar", 12, AtNoon(11), false},
        {"onto an empty part of the row", 12, AtNoon(9), false},
        {"onto a bar of another project", 12, AtNoon(8), false},
        {"onto an Abe", 12, AtNoon(12, 20), false},
        {"onto the next activity", 12, AtNoon(15), true},
        {"onto it again", 12, AtNoon(15), false},
        {"back onto its predecessor", 15, AtNoon(11), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t steps = Steps();
        const std::size_t constraints = project->GetRelativeConstraints().Count();
        Drag(HandleOf(*Activities(), AtNoon(c.fromDay)), c.to, [&] {
            auto* draw = dynamic_cast<CreateConstraintScenario<Time>*>(Running());
            ASSERT_NE(draw, nullptr);
            EXPECT_EQ(draw->GetShownCursor(), c.accepted ? draw->GetAcceptCursor() : draw->GetDenyCursor());
        });
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(Steps(), steps + (c.accepted ? 1 : 0));
        EXPECT_EQ(project->GetRelativeConstraints().Count(), constraints + (c.accepted ? 1 : 0));
    }
    ASSERT_EQ(first->OutgoingRef().size(), 1u);
    const RelativeConstraint<Time>* made = first->OutgoingRef()[0];
    EXPECT_EQ(made->GetRhs(), second);
    EXPECT_EQ(made->GetEarliest(), 1);
    EXPECT_EQ(made->GetLatest(), 1);
    EXPECT_EQ(second->IncomingRef().size(), 1u);

    Undo();
    EXPECT_TRUE(project->GetRelativeConstraints().IsEmpty());
    EXPECT_TRUE(first->OutgoingRef().empty());
    EXPECT_TRUE(second->IncomingRef().empty());
}

TEST_F(PertGesturesTest, EscapeWhileDrawingAConstraintErasesTheLineAndAddsNothing)
{
    AddActivity(March(11, 13));
    AddActivity(March(14, 16));
    QWidget* pane = WindowTable::Instance().Find(Activities()->m_hWnd)->widget;
    const QImage before = pane->grab().toImage();
    const std::size_t steps = Steps();
    Drag(HandleOf(*Activities(), AtNoon(12)), AtNoon(15), {}, true);
    EXPECT_EQ(Steps(), steps);
    EXPECT_TRUE(project->GetRelativeConstraints().IsEmpty());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(pane->grab().toImage(), before) << "no trace of the line is left";
}
// A rebuilt row holds a hidden bar for each item of a project activity. When the activity leaves the
// plan, by its deletion or by the undo of its drawing, those bars go with it: the items may be freed
// once the command leaves the history, and the next paint would read them.
TEST_F(PertGesturesTest, AnActivityLeavingThePlanTakesTheBarsOfItsItemsAlong)
{
    for (const bool byUndo : {true, false}) {
        SCOPED_TRACE(byUndo ? "the undo of its drawing" : "its deletion");
        ProjectActivity<Time>* activity = AddActivity(March(12, 14));
        PublishEvent(new RefreshEvent(Activities()));
        RunPendingMessages();
        std::vector<PlanItem<Task, Resource, Time>*> items;
        for (const auto& entry : activity->PlanItemsRef())
            items.push_back(entry.second);
        ASSERT_EQ(items.size(), 2u);
        auto bars = [&] {
            ItemBarsOf count(items);
            Activities()->GetPicture()->AcceptAll(&count);
            return count.count;
        };
        EXPECT_EQ(bars(), 2);
        if (byUndo)
            Undo();
        else
            DoCommand(new DeleteProjectActivityCommand<Time>(activity, 0));
        RunPendingMessages();
        EXPECT_EQ(bars(), 0);
        // A new step drops an undone drawing, and its items with it; the pane paints after.
        if (byUndo) AddActivity(March(15, 16));
        Activities()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    }
}

} // namespace
