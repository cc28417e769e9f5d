#include "PlanViewFixture.h"

#include "controls/PlanGridMessages.h"
#include "core/events/EventBus.h"
#include "dragdrop/DropTargetRegistry.h"
#include "interaction/stamping/StampTargetRegistry.h"
#include "interaction/tooltips/ToolTipTimerRegistry.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "views/planview/ExpandColHeaderEvent.h"
#include "views/planview/GridRefreshGroup.h"

namespace
{
class PlanViewTest : public PlanViewFixture
{
};

struct Conversion {
    int days;    // resolution
    int weekday; // of the period's first day
    bool toDays; // ColumnsToDays, else DaysToColumns
    LONG left, right, wantLeft, wantRight;
};

// Columns start on the Monday of the first week above a day's resolution; division truncates
// toward zero, so day ranges before that Monday land in negative columns.
TEST_F(PlanViewTest, ColumnsAndDaysConvertAtEveryResolution)
{
    const Conversion cases[] = {
        {7, 2, true, 1, 1, 5, 11},      {7, 2, false, 5, 11, 1, 1},  {7, 2, false, -2, 4, 0, 0},
        {7, 2, false, -10, -4, -1, -1}, {7, 2, true, 0, 0, -2, 4},   {1, 2, false, -2, 4, -2, 4},
        {1, 2, true, -2, 4, -2, 4},     {28, 3, true, 1, 2, 25, 80}, {28, 3, false, 25, 80, 1, 2},
    };
    view.originWeekday = 0;
    for (const Conversion& c : cases) {
        UseResolution(c.days);
        view.originWeekday = c.weekday;
        view.AttachPlan();
        const RECT in{c.left, 3, c.right, 9};
        RECT out{};
        if (c.toDays)
            view.ColumnsToDays(out, in);
        else
            view.DaysToColumns(out, in);
        EXPECT_EQ(c.wantLeft, out.left) << c.days << " " << c.left << ".." << c.right;
        EXPECT_EQ(c.wantRight, out.right) << c.days << " " << c.left << ".." << c.right;
        EXPECT_EQ(3, out.top);
        EXPECT_EQ(9, out.bottom);
        view.DetachPlan();
    }
}

// A Thursday start: at a day's resolution column 0 is that day, above it the Monday before.
TEST_F(PlanViewTest, TimeOriginStartsOnTheMondayOfTheFirstWeek)
{
    const int thursday = 1440 * 737000;
    const struct {
        int days;
        int origin;
    } cases[] = {{1, thursday}, {7, thursday - 3 * 1440}, {91, thursday - 3 * 1440}};
    view.originMinutes = thursday;
    view.originWeekday = 3;
    for (const auto& c : cases) {
        UseResolution(c.days);
        view.AttachPlan();
        EXPECT_EQ(c.origin, view.GetTimeOrigin()) << c.days;
        view.DetachPlan();
    }
}

// Rows outside the sequence are not counted; plan y is the sequence number times 100 plus the y in
// the row, and back the remainder keeps the sign of y.
TEST_F(PlanViewTest, RowSequenceAndPlanCoordinates)
{
    view.rows = {0, 1, 0, 0};
    view.AttachPlan();
    EXPECT_EQ(0, view.GetRowSequence(view.reps[0]->GetRow()));
    EXPECT_EQ(1, view.GetRowSequence(view.reps[2]->GetRow()));
    EXPECT_EQ(2, view.GetRowSequence(view.reps[3]->GetRow()));
    POINT point{7, 50};
    EXPECT_EQ(200, view.RowToPlan(view.reps[3]->GetRow(), point));
    EXPECT_EQ(250, point.y);
    EXPECT_EQ(7, point.x);
    view.PlanToRow(point);
    EXPECT_EQ(50, point.y);
    RECT rect{0, 130, 5, -30};
    view.PlanRectToRow(rect);
    EXPECT_EQ(30, rect.top);
    EXPECT_EQ(-30, rect.bottom);
    // The row under a point, and none in the headers.
    EXPECT_EQ(view.reps[2], view.RepAtPoint(InRow(2)));
    EXPECT_EQ(nullptr, view.RepAtPoint(POINT{2, 2}));
}

// Attaching again, directly or by a rebuild, keeps one registration of each kind.
TEST_F(PlanViewTest, AttachingTwiceLeavesOneRegistration)
{
    view.AttachPlan();
    view.AttachPlan();
    EXPECT_EQ(1, ToolTipTimerRegistry::Instance().CountEntries(view.m_hWnd));
    view.DetachPlan();
    view.rows = {0};
    view.columns = 3;
    view.AttachPlan();
    view.Refresh();
    RunPendingMessages();
    EXPECT_EQ(4, view.builds);
    EXPECT_EQ(4, view.attached);
    EXPECT_EQ(1, ToolTipTimerRegistry::Instance().CountEntries(view.m_hWnd));
    EXPECT_EQ(&view.GetDropTarget(), DropTargetRegistry::Instance().Find(view.m_hWnd));
    EXPECT_EQ(&view.GetStampTarget(), StampTargetRegistry::Instance().Find(view.m_hWnd));
    EXPECT_FALSE(view.IsRefreshPending());

    view.DetachPlan();
    EXPECT_EQ(0, ToolTipTimerRegistry::Instance().CountEntries(view.m_hWnd));
    EXPECT_EQ(nullptr, DropTargetRegistry::Instance().Find(view.m_hWnd));
    EXPECT_EQ(nullptr, StampTargetRegistry::Instance().Find(view.m_hWnd));
    EXPECT_EQ(nullptr, view.GetViewBehaviour());
    EXPECT_EQ(0, view.GetColumnCount());
    EXPECT_EQ(0, view.GetRowData(1));
}

// The rebuild keeps the first visible column and row.
TEST_F(PlanViewTest, RebuildKeepsThePosition)
{
    view.columns = 60;
    view.rows = std::vector<int>(30, 0);
    view.AttachPlan();
    view.SetFirstColumn(12);
    view.SetFirstRow(4);
    view.Refresh();
    EXPECT_TRUE(view.IsRefreshPending());
    RunPendingMessages();
    EXPECT_EQ(2, view.builds);
    EXPECT_EQ(12, view.GetFirstColumn());
    EXPECT_EQ(4, view.GetFirstRow());
}

class TestStamper : public StamperScenario
{
public:
    TestStamper(IPlanView* view, int* ended, int* deleted)
        : StamperScenario(view), ended_(ended), deleted_(deleted)
    {
    }
    ~TestStamper() override { ++*deleted_; }
    void EndStamping() override { ++*ended_; }
    int OnButtonDown(UINT, int x, int y) override
    {
        seen.push_back({x, y});
        return 0;
    }
    void OnMouseMove(UINT, int x, int y) override { seen.push_back({x, y}); }
    void OnButtonUp(UINT, int x, int y) override { released.push_back({x, y}); }
    std::vector<std::pair<int, int>> seen;
    std::vector<std::pair<int, int>> released;

private:
    int* ended_;
    int* deleted_;
};

// Detaching drops the stamper unended; Escape ends it properly.
TEST_F(PlanViewTest, StamperEndsOnEscapeAndGoesUnendedOnDetach)
{
    view.AttachPlan();
    int ended = 0, deleted = 0;
    view.SetStamper(new TestStamper(&view, &ended, &deleted));
    view.DetachPlan();
    EXPECT_EQ(0, ended);
    EXPECT_EQ(1, deleted);

    view.AttachPlan();
    view.SetStamper(new TestStamper(&view, &ended, &deleted));
    SimulateKey(view.m_hWnd, VK_ESCAPE, true);
    SimulateKey(view.m_hWnd, VK_ESCAPE, false);
    RunPendingMessages();
    EXPECT_EQ(1, ended);
    EXPECT_EQ(2, deleted);
    EXPECT_EQ(nullptr, view.GetStamper());
}

// Columns wider than 42 pixels show their lines.
TEST_F(PlanViewTest, ColumnLinesFromFortyThreePixels)
{
    view.columns = 10;
    view.AttachPlan();
    const struct {
        int width;
        bool lines;
    } cases[] = {{43, true}, {42, false}, {100, true}, {20, false}};
    for (const auto& c : cases) {
        view.SetColumnWidth(c.width);
        EXPECT_EQ(c.lines, (view.SendMessage(PGM_GETSTYLE) & PGS_VERTLINES) != 0) << c.width;
    }
}

// The first expansion widens the column to the cell area and scrolls to it; the next one, on any
// column, gives the width and first column back.
TEST_F(PlanViewTest, ColumnExpandsAndRestores)
{
    view.columns = 60;
    view.AttachPlan();
    view.SetColumnWidth(30);
    view.SetFirstColumn(10);
    RECT cells{};
    view.GetCellAreaRect(cells);

    PublishEvent(new ExpandColHeaderEvent(view.GetWindow(), 14));
    EXPECT_EQ(cells.right - cells.left, view.GetColumnWidth());
    EXPECT_EQ(14, view.GetFirstColumn());
    EXPECT_EQ(0, view.IsColumnWidthNormal());

    // Another view's expansion is not this one's.
    CWnd other;
    PublishEvent(new ExpandColHeaderEvent(&other, 3));
    EXPECT_EQ(14, view.GetFirstColumn());

    PublishEvent(new ExpandColHeaderEvent(view.GetWindow(), 40));
    EXPECT_EQ(30, view.GetColumnWidth());
    EXPECT_EQ(10, view.GetFirstColumn());
    EXPECT_EQ(1, view.IsColumnWidthNormal());
}

// Row headers can be dragged only where the behaviour allows it; a drag's start suppresses the
// hover tooltips everywhere and its end allows them again.
TEST_F(PlanViewTest, RowDragQueriesFollowTheBehaviour)
{
    view.AttachPlan();
    RowDragQuery query{};
    EXPECT_EQ(1, view.SendMessage(PGN_ROWDRAGQUERY, 1, reinterpret_cast<LPARAM>(&query)));
    EXPECT_EQ(1, IsToolTipPrevented());
    EXPECT_EQ(1, view.SendMessage(PGN_ROWDRAGQUERY, 2, reinterpret_cast<LPARAM>(&query)));
    EXPECT_EQ(0, IsToolTipPrevented());

    view.Behaviour()->canReparentRows = 0;
    EXPECT_EQ(0, view.SendMessage(PGN_ROWDRAGQUERY, 3, reinterpret_cast<LPARAM>(&query)));
    view.Behaviour()->canDragRows = 0;
    EXPECT_EQ(0, view.SendMessage(PGN_ROWDRAGQUERY, 1, reinterpret_cast<LPARAM>(&query)));
    EXPECT_EQ(0, IsToolTipPrevented());
}

// The first main pane to join is the reference whose column geometry the others take on request.
TEST_F(PlanViewTest, FirstViewToJoinIsTheReference)
{
    TestView second;
    second.plan = &plan;
    ASSERT_TRUE(second.CreateInParent(&frame));
    second.MoveWindow(0, 300, 400, 100);
    view.columns = second.columns = 60;
    view.AttachPlan();
    second.AttachPlan();
    TestView::JoinGridRefreshGroup(&view);
    TestView::JoinGridRefreshGroup(&second);
    EXPECT_EQ(&view, GridRefreshGroup::Instance().GetReference());

    view.SetColumnWidth(55);
    view.SetFirstColumn(7);
    second.SetColumnWidth(20);
    second.SetFirstColumn(2);
    TestView::SyncGridRefreshGroup();
    EXPECT_EQ(55, second.GetColumnWidth());
    EXPECT_EQ(7, second.GetFirstColumn());
    second.DestroyWindow();
}

// A row removed in the grid takes its picture out of the view's picture and runs the row's remove
// command at once.
TEST_F(PlanViewTest, RemovedRowLeavesThePictureAndRunsItsCommand)
{
    view.rows = {0, 0};
    view.columns = 10;
    view.AttachPlan();
    int state = 0;
    static_cast<TestRowBehaviour*>(view.reps[0]->GetBehaviour())->removeCommand = [&] {
        return new TestCommand(&plan, &state);
    };
    const POINT onFirst = InRow(0);
    view.SendMessage(PGM_DELETEROW, static_cast<WPARAM>(view.reps[0]->GetRow()));
    EXPECT_EQ(1, state);
    EXPECT_EQ(1u, view.GetPicture()->GetChildren().size());
    // The remaining row moved up under the point; nothing of the removed one is found there.
    EXPECT_EQ(view.reps[1], view.RepAtPoint(onFirst));
    EXPECT_NE(nullptr, view.GetPicture()->FindGraphicAt(onFirst));
    view.Invalidate();
    view.UpdateWindow();
}

// Rows the user moves in the grid move only where the view and the row allow it, and the row's
// command runs at once with the row it went under or after.
TEST_F(PlanViewTest, RowMovesFollowTheViewAndTheRow)
{
    const struct {
        UINT message;
        int canReparent;
        int refusesParent;
        LRESULT answer;
    } cases[] = {
        {PGM_MAKECHILDROW, 1, 0, 1},
        {PGM_MAKECHILDROW, 0, 0, 0},
        {PGM_MAKECHILDROW, 1, 1, 0},
        {PGM_MOVEROWAFTER, 0, 1, 1},
    };
    for (const auto& c : cases) {
        view.rows = {0, 0};
        view.AttachPlan();
        view.Behaviour()->canReparentRows = c.canReparent;
        auto* row = static_cast<TestRowBehaviour*>(view.reps[1]->GetBehaviour());
        row->refusesParent = c.refusesParent;
        PlanItemRep* other = nullptr;
        int state = 0;
        row->moveCommand = [&](PlanItemRep* rep) -> Command* {
            other = rep;
            return new TestCommand(&plan, &state);
        };
        const LPARAM target = view.reps[0]->GetRow();
        EXPECT_EQ(c.answer, view.SendMessage(c.message, static_cast<WPARAM>(view.reps[1]->GetRow()), target))
            << c.message << " " << c.canReparent << " " << c.refusesParent;
        EXPECT_EQ(c.answer, state);
        EXPECT_EQ(c.answer ? view.reps[0] : nullptr, other);
        view.DetachPlan();
    }
}

// While a stamper is installed the mouse goes to it, press, moves and release in row-relative
// points, and starts no gesture.
TEST_F(PlanViewTest, StamperTakesTheMouseInRowPoints)
{
    view.rows = {0};
    view.columns = 10;
    view.AttachPlan();
    int gestures = 0;
    view.bar->makeScenario = [&gestures](IPlanView*, ScenarioActivated*) -> Scenario* {
        ++gestures;
        return nullptr;
    };
    int ended = 0, deleted = 0;
    auto* stamper = new TestStamper(&view, &ended, &deleted);
    view.SetStamper(stamper);
    // A new stamper puts the cursor where it is, so the window under it sets its cursor again.
    RunPendingMessages();
    stamper->seen.clear();
    const POINT at = InRow(0, 7, 4);
    SimulateMouse(view.m_hWnd, WM_LBUTTONDOWN, at);
    SimulateMouse(view.m_hWnd, WM_MOUSEMOVE, POINT{at.x + 3, at.y});
    SimulateMouse(view.m_hWnd, WM_LBUTTONUP, POINT{at.x + 3, at.y});
    RunPendingMessages();
    // The press, the move and the release, each at its point in the row.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{7, 4}, {10, 4}}), stamper->seen);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{10, 4}}), stamper->released);
    EXPECT_EQ(0, gestures);
    view.EndStamper();
    EXPECT_EQ(1, ended);
}
} // namespace
