#include "../PlanPaneFixture.h"

#include "commands/composite/SetSelectionEvent.h"
#include "core/events/EventBus.h"
#include "graphics/selection/PlanViewPictureBehaviour.h"
#include "graphics/selection/PlanViewSelectionBehaviour.h"
#include "graphics/selection/Selection.h"
#include "graphics/selection/SelectionGraphic.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/messages/Input.h"

#include <iterator>
#include <vector>

namespace
{
using namespace plan_pane;

// As on the duty side: a press on empty space starts a rubber band and a selection may be dragged.
class DraggableSelection : public PlanViewSelectionBehaviour
{
public:
    void FillMenu(PopupMenuClient&, IPlanView*, const RECT&) override {}
    PopupMenuCommand* DefaultCommand(IPlanView*) override { return nullptr; }
    int CanDrag() override { return 1; }
};
class BandPicture : public PlanViewPictureBehaviour
{
public:
    int CanSelectByRubberBand() override { return 1; }
    PlanViewSelectionBehaviour* CreateSelectionBehaviour() override { return new DraggableSelection; }
};

bool Same(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class SelectionGesturesTest : public PlanPaneTest
{
protected:
    void ShowDuties()
    {
        Show(true, [] { return new BandPicture; });
    }
    // The pixels not in the background colour along the left edge of the day's cell in the row,
    // where the drag frame of a band starting there lies (a halftone: every other pixel).
    int FrameOnLeftEdge(int row, int day)
    {
        const POINT cell{At(row, day).x - DayWidth / 2, At(row, day).y};
        const HDC dc = GetDC(pane->m_hWnd);
        int n = 0;
        for (int x = cell.x; x < cell.x + 3; ++x)
            for (int y = cell.y; y < cell.y + 8; ++y)
                n += GetPixel(dc, x, y) != RGB(255, 255, 255);
        ReleaseDC(pane->m_hWnd, dc);
        return n;
    }
    SelectionGraphic* Selected() { return pane->GetPicture()->GetSelectionGraphic(); }
    void Escape()
    {
        SimulateKey(pane->m_hWnd, VK_ESCAPE, true);
        SimulateKey(pane->m_hWnd, VK_ESCAPE, false);
        RunPendingMessages();
    }
};

// Escape while the rubber band is drawn: the band's frame goes, no cell is selected, the cursor
// is free again and the release that follows selects nothing either.
TEST_F(SelectionGesturesTest, EscapeDuringARubberBandLeavesNoFrameAndNoSelection)
{
    ShowDuties();
    RECT freeClip{};
    GetClipCursor(&freeClip);
    ASSERT_EQ(FrameOnLeftEdge(0, 1), 0);

    Mouse(WM_LBUTTONDOWN, At(0, 1));
    Mouse(WM_MOUSEMOVE, At(0, 2));
    Mouse(WM_MOUSEMOVE, At(1, 4));
    RunPendingMessages();
    EXPECT_GT(FrameOnLeftEdge(0, 1), 0) << "the frame is drawn on the band";
    RECT clip{};
    GetClipCursor(&clip);
    EXPECT_FALSE(Same(clip, freeClip)) << "the cursor is held in the cells";

    Escape();
    Mouse(WM_LBUTTONUP, At(1, 4));
    RunPendingMessages();
    EXPECT_EQ(FrameOnLeftEdge(0, 1), 0);
    EXPECT_EQ(Selected(), nullptr);
    GetClipCursor(&clip);
    EXPECT_TRUE(Same(clip, freeClip));

    // The same gesture released selects the cells from the press to the cursor.
    Mouse(WM_LBUTTONDOWN, At(0, 1));
    Mouse(WM_MOUSEMOVE, At(0, 2));
    Mouse(WM_MOUSEMOVE, At(1, 4));
    Mouse(WM_LBUTTONUP, At(1, 4));
    RunPendingMessages();
    ASSERT_NE(Selected(), nullptr);
    EXPECT_TRUE(Same(Selected()->GetSelection()->GetRange(), RECT{1, 0, 4, 1}));
}

// Dragging a multi-selection copies what it holds to where it is let go, as far as the view may
// copy it there (activity items only along their own row); it never goes below the last row
// line, and Escape drops the drag without a copy.
TEST_F(SelectionGesturesTest, DraggingTheSelectionCopiesItsItemsWhereItIsLetGo)
{
    auto* first = model.AddItem(0, Days(1, 2));
    auto* last = model.AddItem(1, Days(1, 2));
    Show(false, [] { return new BandPicture; });
    const auto drag = [this](POINT from, std::vector<POINT> moves) {
        PublishEvent(new SetSelectionEvent(pane.get(), RECT{1, from.y, 1, from.y}));
        Mouse(WM_LBUTTONDOWN, At(from.y, from.x));
        for (POINT move : moves)
            Mouse(WM_MOUSEMOVE, move);
        RunPendingMessages();
        Scenario* scenario = pane->GetScenarioHandler().GetScenario();
        return scenario ? scenario->GetCursorId() : 0;
    };
    const auto release = [this](POINT at) {
        Mouse(WM_LBUTTONUP, at);
        RunPendingMessages();
    };

    // Right by two days along the row.
    EXPECT_EQ(drag(POINT{1, 0}, {At(0, 2), At(0, 3)}), 257);
    release(At(0, 3));
    ASSERT_EQ(model.TaskRow(0)->Count(), 2u);
    EXPECT_EQ(model.TaskRow(0)->begin()->second.get(), first);
    EXPECT_EQ(std::next(model.TaskRow(0)->begin())->second->GetPeriod(), Days(3, 4));
    Rebuild();
    Undo();
    EXPECT_EQ(model.TaskRow(0)->Count(), 1u);

    // Onto the other task: refused, and nothing is copied.
    EXPECT_EQ(drag(POINT{1, 0}, {At(0, 2), At(1, 3)}), 258);
    release(At(1, 3));
    EXPECT_EQ(model.TaskRow(0)->Count(), 1u);
    EXPECT_EQ(model.TaskRow(1)->Count(), 1u);

    // From the last row far below the rows: the range stays on the last line, so the copy lands
    // on that row.
    RECT client{};
    pane->GetClientRect(&client);
    const POINT below{At(1, 4).x, client.bottom - 2};
    EXPECT_EQ(drag(POINT{1, 1}, {At(1, 2), below}), 257);
    release(below);
    ASSERT_EQ(model.TaskRow(1)->Count(), 2u);
    EXPECT_EQ(model.TaskRow(1)->begin()->second.get(), last);
    EXPECT_EQ(std::next(model.TaskRow(1)->begin())->second->GetPeriod(), Days(4, 5));
    Rebuild();
    Undo();

    drag(POINT{1, 0}, {At(0, 2), At(0, 5)});
    Escape();
    release(At(0, 5));
    EXPECT_EQ(model.TaskRow(0)->Count(), 1u);
    EXPECT_EQ(model.TaskRow(1)->Count(), 1u);
}
} // namespace
