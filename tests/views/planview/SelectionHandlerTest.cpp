#include "PlanViewFixture.h"

#include "graphics/selection/OnDeleteAction.h"
#include "graphics/selection/OnDeleteActionRegistry.h"
#include "graphics/selection/SelectionHandler.h"
#include "graphics/selection/Selector.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"

#include <set>

namespace
{
class SelectionHandlerTest : public PlanViewFixture
{
protected:
    void SetUp() override
    {
        PlanViewFixture::SetUp();
        view.rows = {0, 0};
        view.columns = 10;
        view.AttachPlan();
    }
    void TearDown() override
    {
        ClearSelection();
        PlanViewFixture::TearDown();
    }
    void Click(POINT point)
    {
        SimulateMouse(view.m_hWnd, WM_LBUTTONDOWN, point);
        SimulateMouse(view.m_hWnd, WM_LBUTTONUP, point);
        RunPendingMessages();
    }
    // The black pixels of the first row, as (x - y) mod 3 of each.
    std::multiset<int> BlackDiagonals()
    {
        view.UpdateWindow();
        const POINT origin = InRow(0, 0, 0);
        const HDC dc = GetDC(view.m_hWnd);
        std::multiset<int> diagonals;
        for (int y = origin.y; y < origin.y + view.GetRowHeight(); ++y)
            for (int x = origin.x; x < origin.x + 120; ++x)
                if (GetPixel(dc, x, y) == RGB(0, 0, 0)) diagonals.insert(((x - y) % 3 + 3) % 3);
        ReleaseDC(view.m_hWnd, dc);
        return diagonals;
    }
};

// A press on the bar selects it: a frame of thin diagonal lines, one pixel in three, appears around
// it and goes again with the selection.
TEST_F(SelectionHandlerTest, AClickSelectsTheBarWithAHatchedFrame)
{
    EXPECT_TRUE(BlackDiagonals().empty());
    Click(InRow(0, 10, 5));
    SelectionHandler& handler = SelectionHandler::Instance();
    ASSERT_EQ(handler.GetSelectedGraphic(), view.bar);
    EXPECT_EQ(handler.GetSelectionView(), view.GetWindow());
    const std::multiset<int> diagonals = BlackDiagonals();
    EXPECT_GT(diagonals.size(), 20u);
    EXPECT_EQ(diagonals.count(*diagonals.begin()), diagonals.size())
        << "every black pixel on one diagonal set";

    Click(InRow(1, 200, 5));
    EXPECT_EQ(handler.GetSelectedGraphic(), nullptr) << "a press on empty space selects nothing";
    EXPECT_TRUE(BlackDiagonals().empty());
    EXPECT_EQ(view.bar->GetParent()->GetChildren().back(), view.bar) << "the bar is back in its row";
}

// The Delete key runs the selector's action once; the next press of it finds nothing to run.
TEST_F(SelectionHandlerTest, TheDeleteKeyRunsTheSelectionsActionOnce)
{
    Click(InRow(0, 10, 5));
    OnDeleteActionRegistry& registry = OnDeleteActionRegistry::Instance();
    ASSERT_EQ(registry.GetCurrent(), SelectionHandler::Instance().GetDeleteAction());
    SimulateKey(view.m_hWnd, VK_DELETE, true);
    SimulateKey(view.m_hWnd, VK_DELETE, false);
    RunPendingMessages();
    EXPECT_EQ(registry.GetCurrent(), nullptr);
    EXPECT_EQ(SelectionHandler::Instance().GetSelectedGraphic(), view.bar)
        << "a bar without a delete keeps its selection";
}

// A selected graphic deleted with its tree takes its selector along and leaves nothing dangling.
TEST_F(SelectionHandlerTest, DeletingTheSelectedBarEndsTheSelection)
{
    Click(InRow(0, 10, 5));
    ASSERT_NE(SelectionHandler::Instance().GetSelector(), nullptr);
    view.bar->Delete();
    view.bar = nullptr;
    EXPECT_EQ(SelectionHandler::Instance().GetSelector(), nullptr);
    EXPECT_EQ(OnDeleteActionRegistry::Instance().GetCurrent(), nullptr);
}
} // namespace
