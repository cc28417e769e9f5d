#include "PlanViewFixture.h"

#include "interaction/tooltips/ToolTipTimerRegistry.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"

namespace
{
constexpr int kind = 1;

// A grid outside every plan view whose press starts an add-item drag, as the catalogue lists do;
// it notes whether hover tooltips are suppressed at each mouse move it sees during the drag.
class DragSource : public CPlanGridWnd
{
public:
    std::vector<int> preventedAtMoves;

protected:
    void InitGrid() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_LBUTTONDOWN && !started_) {
            started_ = true;
            StartAddItem(kind, 7);
            return 0;
        }
        if (message == WM_MOUSEMOVE && started_) preventedAtMoves.push_back(IsToolTipPrevented());
        return CPlanGridWnd::WindowProc(message, wParam, lParam);
    }

private:
    bool started_ = false;
};

class PlanViewAddItemTest : public PlanViewFixture
{
};

// The drag entering the view suppresses hover tooltips everywhere; leaving it without a drop
// allows them again, since no end of the drag ever reaches this view.
TEST_F(PlanViewAddItemTest, DragLeavingTheViewAllowsTooltipsAgain)
{
    view.acceptKind = kind;
    view.rows = {0, 0};
    view.AttachPlan();
    DragSource source;
    ASSERT_TRUE(source.CreateInParent(&frame));
    source.MoveWindow(0, 300, 400, 100);
    source.AddTopRow(0);
    RECT cells{};
    ASSERT_TRUE(source.GetCellAreaRect(cells));
    const POINT at{cells.left + 10, cells.top + 10};

    SimulateMouse(source.m_hWnd, WM_LBUTTONDOWN, at);
    SimulateMouse(source.m_hWnd, WM_MOUSEMOVE, POINT{at.x + 5, at.y});
    SimulateMouse(view.m_hWnd, WM_MOUSEMOVE, InRow(1, 60));
    SimulateMouse(source.m_hWnd, WM_MOUSEMOVE, POINT{at.x + 10, at.y});
    SimulateMouse(source.m_hWnd, WM_LBUTTONUP, POINT{at.x + 10, at.y});
    RunPendingMessages();

    ASSERT_FALSE(view.dragQueries.empty());
    EXPECT_EQ((std::pair<int, int>{1, 1}), view.dragQueries.front());
    EXPECT_EQ(0, IsToolTipPrevented());
    ASSERT_FALSE(source.preventedAtMoves.empty());
    EXPECT_EQ(0, source.preventedAtMoves.back());
    source.DestroyWindow();
}
} // namespace
