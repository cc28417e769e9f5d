/*
 * Drives the plan panes with simulated mouse and key messages and checks what whole-day drags
 * leave in the plan. A test first publishes the mode events that decide what a drag makes: a band
 * of duties, a project activity or a mere selection. AtNoon turns a March day into a client point,
 * and Draw sends press, moves and release between two such points. Outcomes are read back from the
 * plan's rows or the project and from the undo step count. Cases in a table share one plan, so a
 * case that adds something is undone before the next one starts.
 */
#include "DayColumnPlanFixture.h"

#include "app/ProjectSelectedEvent.h"
#include "app/ResolutionManager.h"
#include "app/settings/Options.h"
#include "app/shell/CommandIds.h"
#include "catalogues/duties/DutyPlanEditModeEvent.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "core/catalogues/VagtType.h"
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
#include "dragdrop/PlanItemRep.h"
#include "graphics/Decorator.h"
#include "graphics/Graphic.h"
#include "graphics/gestures/DutyModeManager.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "interaction/gestures/CreateDutySetScenario.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/base/Rect.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/PlanEditModeEvent.h"
#include "views/planview/PlanProjectModeManager.h"
#include "views/planview/ScenarioHandler.h"
#include "views/planview/TogglePertModeEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// The gestures that draw whole days along a row, pressed at noon of one day and released at noon of
// another.
class DrawOnPlanTest : public DayColumnPlanTest
{
protected:
    // Leaves the duty drawing mode before the base fixture tears down. This also covers tests that
    // end with the mode still on: the Escape test, a failed ASSERT, or a table whose last case
    // adds nothing.
    void TearDown() override
    {
        PublishEvent(new DutyPlanEditModeEvent(0, nullptr));
        DayColumnPlanTest::TearDown();
    }

    // The client point at noon of the March day on the bar band of the pane's row.
    static POINT AtNoon(IPlanView& pane, int row, int day)
    {
        // In the row's item DC x counts minutes, so the day is a logical x that LPtoDP turns into
        // a device point. RowToClient then carries it over to the row's place in the pane.
        POINT point{Date(2024, 3, day, 12).ToMinutes(), 50};
        {
            MappedWindowDC dc(pane.CreateItemDCSetup(row), pane.GetWindow());
            dc->LPtoDP(&point);
        }
        EXPECT_TRUE(pane.RowToClient(row, point));
        RECT cells{};
        pane.GetCellAreaRect(cells);
        // A day scrolled out of view fails here rather than as a puzzling drag later. EXPECT is
        // used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(PtInRect(&cells, point)) << "day " << day << " is off the pane";
        return point;
    }
    // Presses on the first day, moves over to the last one and releases there.
    void Draw(CWnd& pane, IPlanView& view, int row, int firstDay, int lastDay, bool shift,
              const std::function<void()>& beforeRelease = {})
    {
        // Callers pass the same pane twice, once for its window handle and once for its plan
        // coordinates. Both points are worked out before the press, so nothing the drag changes
        // can affect them.
        const POINT from = AtNoon(view, row, firstDay);
        const POINT to = AtNoon(view, row, lastDay);
        SimulateMouse(pane.m_hWnd, WM_LBUTTONDOWN, from, shift);
        SimulateMouse(pane.m_hWnd, WM_MOUSEMOVE, POINT{from.x + 2, from.y}, shift);
        SimulateMouse(pane.m_hWnd, WM_MOUSEMOVE, to, shift);
        // The moves are worked off before the callback, so it sees the band at its last position
        // while the button is still down.
        RunPendingMessages();
        if (beforeRelease) beforeRelease();
        SimulateMouse(pane.m_hWnd, WM_LBUTTONUP, to, shift);
        RunPendingMessages();
        ResetKeyStates();
    }
};

// Each duty of the row as "day hour-hour", and a "+" where it ends on a later day.
std::vector<std::string> DutiesOf(const PlanSchemaRow<Resource, Task, Time>& row)
{
    std::vector<std::string> duties;
    for (const auto& entry : row) {
        const auto& period = entry.second->GetPeriod();
        // A duty from 22 on the 12th to 6 on the 13th gives "12 22-6+".
        duties.push_back(std::to_string(period.From().Day()) + " " + std::to_string(period.From().GetHour()) +
                         "-" + std::to_string(period.To().GetHour()) +
                         (period.To().Day() != period.From().Day() ? "+" : ""));
    }
    return duties;
}

TEST_F(DrawOnPlanTest, ADutySetBandAddsOneDutyPerCountedDayAsOneUndoStep)
{
    using D = std::vector<std::string>;
    // The box counts days, not duties that will fit: the 9-9 type shows 3 and the band over the
    // 4th shows 2, yet neither adds anything. The taken 4th blocks the free 5th too. Monday 11 to
    // Sunday 17 is 7 days, or 5 without the weekend. An end hour of 30 means 6 on the next
    // morning.
    const struct {
        const char* name;
        int fromHour, toHour;
        int firstDay, lastDay;
        bool shift;
        const char* box; // the text above the band before the release
        bool boxAtRight; // at the band's right end, else at its left
        D added;
    } cases[] = {
        {"a week with weekends off", 8, 16, 11, 17, false, "Early : 5", true,
         D{"11 8-16", "12 8-16", "13 8-16", "14 8-16", "15 8-16"}},
        {"drawn backwards with SHIFT", 8, 16, 17, 11, true, "Early : 7", false,
         D{"11 8-16", "12 8-16", "13 8-16", "14 8-16", "15 8-16", "16 8-16", "17 8-16"}},
        {"a night type ends the next morning", 22, 30, 12, 13, false, "Early : 2", true,
         D{"12 22-6+", "13 22-6+"}},
        {"a type whose end is not after its start", 9, 9, 11, 13, false, "Early : 3", true, D{}},
        {"over the day that has a duty", 8, 16, 4, 5, false, "Early : 2", true, D{}},
    };
    auto* row = GetActualPlan()->GetDutySchema().Front();
    const D before = DutiesOf(*row);
    ASSERT_EQ(before, (D{"4 8-16"}));
    const int gridRow = FirstRow(*Duties());
    ASSERT_GT(gridRow, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VagtType type(1, 1, Range<TimeSpan>(TimeSpan(0, c.fromHour, 0, 0), TimeSpan(0, c.toHour, 0, 0)),
                      TimeSpan(0, 8, 0, 0), "Early", 0);
        PublishEvent(new DutyPlanEditModeEvent(1, &type));
        const std::size_t steps = Steps();
        Draw(*Duties(), *Duties(), gridRow, c.firstDay, c.lastDay, c.shift, [&] {
            auto* band =
                dynamic_cast<CreateDutySetScenario<Time>*>(Duties()->GetScenarioHandler().GetScenario());
            // ASSERT in a lambda leaves only the lambda, so the release in Draw still follows a
            // failure here.
            ASSERT_NE(band, nullptr);
            EXPECT_EQ(band->GetInfoBox().GetText(), c.box);
            // The range is half-open and runs forward whichever way the band was drawn: 17 back to
            // 11 gives the 11th up to, but not including, the 18th.
            EXPECT_EQ(band->GetRange().From(), Day<Time>(Date(2024, 3, std::min(c.firstDay, c.lastDay))));
            EXPECT_EQ(band->GetRange().To(), Day<Time>(Date(2024, 3, std::max(c.firstDay, c.lastDay) + 1)));
            // The box sits above the band's moving end.
            const RECT& frame = band->GetFrame();
            EXPECT_EQ(band->GetBoxPoint().x, c.boxAtRight ? frame.right : frame.left);
            EXPECT_EQ(band->GetBoxPoint().y, frame.top - 14);
            // SHIFT sets the flag to 1, and then Saturday and Sunday count like other days.
            EXPECT_EQ(band->GetIgnoreWeekends(), c.shift ? 1 : 0);
        });
        // Appending is enough because the added days, 11 and later, come after the 4th in the
        // row's order.
        D expected = before;
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(DutiesOf(*row), expected);
        if (c.added.empty()) {
            EXPECT_EQ(Steps(), steps);
            continue;
        }
        EXPECT_EQ(Steps(), steps + 1);
        // One Undo has to take out the whole band, five duties in the first case. The last Undo
        // puts the row back to its single duty for the next case.
        Undo();
        EXPECT_EQ(DutiesOf(*row), before);
        Redo();
        EXPECT_EQ(DutiesOf(*row), expected);
        Undo();
        EXPECT_EQ(DutiesOf(*row), before);
        PublishEvent(new DutyPlanEditModeEvent(0, nullptr));
    }
}

TEST_F(DrawOnPlanTest, EscapeDuringTheDutySetBandAddsNothingAndFreesTheCursor)
{
    VagtType type(1, 1, Range<TimeSpan>(TimeSpan(0, 8, 0, 0), TimeSpan(0, 16, 0, 0)), TimeSpan(0, 8, 0, 0),
                  "Early", 0);
    PublishEvent(new DutyPlanEditModeEvent(1, &type));
    RECT freeClip{};
    GetClipCursor(&freeClip);
    const int gridRow = FirstRow(*Duties());
    const std::size_t steps = Steps();
    const POINT from = AtNoon(*Duties(), gridRow, 11);
    const POINT to = AtNoon(*Duties(), gridRow, 13);
    HWND pane = Duties()->m_hWnd;
    SimulateMouse(pane, WM_LBUTTONDOWN, from);
    SimulateMouse(pane, WM_MOUSEMOVE, POINT{from.x + 2, from.y});
    SimulateMouse(pane, WM_MOUSEMOVE, to);
    RunPendingMessages();
    auto* band = dynamic_cast<CreateDutySetScenario<Time>*>(Duties()->GetScenarioHandler().GetScenario());
    // Without this check the test would also pass if no band had ever started.
    ASSERT_NE(band, nullptr);
    RECT held{};
    GetClipCursor(&held);
    EXPECT_EQ(held.bottom - held.top, 1) << "the cursor keeps to the row's line";
    // Escape comes while the button is down, so the release that follows must not add the duties
    // after all.
    SimulateKey(pane, VK_ESCAPE, true);
    SimulateKey(pane, VK_ESCAPE, false);
    SimulateMouse(pane, WM_LBUTTONUP, to);
    RunPendingMessages();
    RECT after{};
    GetClipCursor(&after);
    EXPECT_TRUE(EqualRect(&after, &freeClip));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(DutiesOf(*GetActualPlan()->GetDutySchema().Front()), (std::vector<std::string>{"4 8-16"}));
    EXPECT_EQ(Steps(), steps);
}

// The task row picture inside the row's entry of the view's picture.
PlanActivityPicture* TaskPicture(PlanItemRep* rep)
{
    // Null for rows of other kinds, as one of the casts fails, which lets FindRow pass over them.
    auto* entry = dynamic_cast<Decorator*>(rep->GetPicture());
    return entry ? dynamic_cast<PlanActivityPicture*>(entry->GetInner()) : nullptr;
}

TEST_F(DrawOnPlanTest, InPertModeADragOnAnEmptyPartOfATaskRowAddsOneActivityOfThePertProject)
{
    ActualPlan& plan = *GetActualPlan();
    auto* project = new Project<Time>(&plan, &plan.GetProjectList());
    project->TitleRef().AssignChars("Harbour");
    plan.GetProjectList().Append(project);
    PublishEvent(new ProjectSelectedEvent(project));
    PublishEvent(new TogglePertModeEvent);
    RunPendingMessages();
    const int gridRow = FindRow(*Activities(), [](PlanItemRep* rep) { return TaskPicture(rep) != nullptr; });
    ASSERT_GT(gridRow, 0);
    auto* row = TaskPicture(reinterpret_cast<PlanItemRep*>(Activities()->GetRowData(gridRow)))->GetRow();
    ASSERT_EQ(row->Count(), 1u);
    const int barDay = row->begin()->second->GetPeriod().From().Day();
    // With the bar before the 10th, the first case's press on the 12th lands on an empty part of
    // the row.
    ASSERT_LT(barDay, 10);

    // From the 12th to the 18th the bars stop at Friday 15: the 16th and 17th are a weekend and
    // the 18th is past the plan's end. A weekend alone makes no activity at all. With a bar on the
    // 4th, say, the last case presses on the 5th and goes back to the 4th, which gives an Abe of 2
    // days and no bars.
    const struct {
        const char* name;
        int firstDay, lastDay;
        std::vector<int> bars; // of the new activity
        int abeDays;           // the new Abe's length, 0 for none
    } cases[] = {
        {"Tuesday to past the plan's last day", 12, 18, {12, 13, 14, 15}, 0},
        {"a weekend only", 16, 17, {}, 0},
        {"back over the row's own bar", barDay + 1, barDay, {}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t steps = Steps();
        Draw(*Activities(), *Activities(), gridRow, c.firstDay, c.lastDay, false);
        if (c.bars.empty() && !c.abeDays) {
            EXPECT_EQ(project->GetActivities().Count(), 0u);
            EXPECT_EQ(Steps(), steps);
            continue;
        }
        ASSERT_EQ(project->GetActivities().Count(), 1u);
        ProjectActivity<Time>* added = project->GetActivities().Front();
        std::vector<int> days;
        for (const auto& entry : added->PlanItemsRef())
            days.push_back(entry.second->GetPeriod().From().Day());
        EXPECT_EQ(days, c.bars);
        EXPECT_EQ(row->Count(), 1u + c.bars.size());
        // The cast tells an Abe from a plain activity, for which the length counts as 0.
        auto* abe = dynamic_cast<ProjectActivityAbe<Time>*>(added);
        EXPECT_EQ(abe ? abe->GetDays() : 0, c.abeDays);
        EXPECT_EQ(Steps(), steps + 1);

        // Empties the project again, which the count of exactly 1 in the next case relies on.
        Undo();
        EXPECT_EQ(project->GetActivities().Count(), 0u);
        EXPECT_EQ(row->Count(), 1u);
    }
    PublishEvent(new TogglePertModeEvent);
    PublishEvent(new ProjectSelectedEvent(nullptr));
}

// A press on an empty part of a task row draws a new activity of the current project with the pen
// or in PERT mode; the row shows the pen only while the pen is on.
TEST_F(DrawOnPlanTest, TheRowDrawsANewActivityWithThePenOrInPertModeAndShowsThePenForThePen)
{
    ActualPlan& plan = *GetActualPlan();
    auto* project = new Project<Time>(&plan, &plan.GetProjectList());
    project->TitleRef().AssignChars("Harbour");
    plan.GetProjectList().Append(project);
    PublishEvent(new ProjectSelectedEvent(project));
    RunPendingMessages();
    const int gridRow = FindRow(*Activities(), [](PlanItemRep* rep) { return TaskPicture(rep) != nullptr; });
    ASSERT_GT(gridRow, 0);
    const struct {
        bool pen, pert;
        bool draws;
        int cursor;
    } cases[] = {
        {false, false, false, 0}, {true, false, true, 299}, {false, true, true, 0}, {true, true, true, 299}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pen ? "pen" : "no pen") + (c.pert ? ", PERT" : ", no PERT"));
        PublishEvent(new PlanEditModeEvent(c.pen ? 1 : 0));
        // The event only toggles, so it is sent just when the mode differs: with PERT mode off at
        // the start, that is once, before the third case.
        if (GetPlanProjectModeManager().IsPertMode() != (c.pert ? 1 : 0))
            PublishEvent(new TogglePertModeEvent);
        RunPendingMessages();
        const POINT from = AtNoon(*Activities(), gridRow, 12);
        EXPECT_EQ(GraphicBubbleCursorId(Activities()->GetPicture()->FindGraphicAt(from), from), c.cursor);
        const std::size_t steps = Steps();
        Draw(*Activities(), *Activities(), gridRow, 12, 13, false);
        ASSERT_EQ(project->GetActivities().Count(), c.draws ? 1u : 0u);
        if (!c.draws) {
            EXPECT_EQ(Steps(), steps);
            // Without the pen or PERT mode the drag selects a band of the plan's tasks instead; a
            // press inside it would go to the band.
            EXPECT_NE(Activities()->GetPicture()->GetSelectionGraphic(), nullptr);
            Activities()->GetPicture()->ClearSelectionGraphic();
            continue;
        }
        EXPECT_EQ(Steps(), steps + 1);
        Undo();
        EXPECT_EQ(project->GetActivities().Count(), 0u);
    }
    // The last case leaves both the pen and PERT mode on.
    PublishEvent(new PlanEditModeEvent(0));
    if (GetPlanProjectModeManager().IsPertMode()) PublishEvent(new TogglePertModeEvent);
    PublishEvent(new ProjectSelectedEvent(nullptr));
}
} // namespace
