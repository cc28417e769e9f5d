#include "PlanViewFixture.h"

#include "commands/composite/SetSelectionEvent.h"
#include "core/events/EventBus.h"
#include "graphics/selection/PlanViewPictureBehaviour.h"
#include "graphics/selection/PlanViewSelectionBehaviour.h"
#include "graphics/selection/SelectRowEvent.h"
#include "graphics/selection/Selection.h"
#include "graphics/selection/SelectionGraphic.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"

namespace
{
class DutySelection : public PlanViewSelectionBehaviour
{
public:
    void FillMenu(PopupMenuClient&, IPlanView*, const RECT&) override {}
    PopupMenuCommand* DefaultCommand(IPlanView*) override { return nullptr; }
    int CanDrag() override { return 1; }
};

// As the duty views: a press on empty space starts a rubber band.
class DutyPicture : public PlanViewPictureBehaviour
{
public:
    int CanSelectByRubberBand() override { return 1; }
    PlanViewSelectionBehaviour* CreateSelectionBehaviour() override { return new DutySelection; }
};

class PlanViewPictureTest : public PlanViewFixture
{
protected:
    void Build(int rowCount)
    {
        view.rows.assign(rowCount, 0);
        view.columns = 40;
        view.AttachPlan();
        view.GetPicture()->SetPictureBehaviour(new DutyPicture);
    }
    void Mouse(UINT message, POINT point) { SimulateMouse(view.m_hWnd, message, point); }
    RECT Range()
    {
        SelectionGraphic* graphic = view.GetPicture()->GetSelectionGraphic();
        return graphic && graphic->GetSelection() ? graphic->GetSelection()->GetRange()
                                                  : RECT{-1, -1, -1, -1};
    }
};

bool Same(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Dragged up-left from the anchor, the band marks the cells between; a press inside the band is
// the selection's, even over the bar.
TEST_F(PlanViewPictureTest, ARubberBandMarksTheCellsFromThePressToTheCursor)
{
    Build(3);
    const POINT anchor = InRow(2, 5 * 30 + 5, 5);
    Mouse(WM_LBUTTONDOWN, anchor);
    Mouse(WM_MOUSEMOVE, POINT{anchor.x + 2, anchor.y});
    Mouse(WM_MOUSEMOVE, InRow(0, 1 * 30 + 5, 5));
    Mouse(WM_LBUTTONUP, InRow(0, 1 * 30 + 5, 5));
    RunPendingMessages();
    EXPECT_TRUE(Same(Range(), RECT{1, 0, 5, 2}));
    SelectionGraphic* graphic = view.GetPicture()->GetSelectionGraphic();
    EXPECT_EQ(view.GetPicture()->FindGraphicAt(InRow(0, 40, 5)), graphic);

    // The marked cells show inverted over the white rows; the others do not.
    view.UpdateWindow();
    const HDC dc = GetDC(view.m_hWnd);
    const POINT inside = InRow(1, 3 * 30 + 15, 10);
    const POINT outside = InRow(1, 8 * 30 + 15, 10);
    EXPECT_EQ(GetPixel(dc, inside.x, inside.y), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, outside.x, outside.y), RGB(255, 255, 255));
    ReleaseDC(view.m_hWnd, dc);
}

// A selection scrolled out of view is neither hit nor drawn, but comes back with the scroll.
TEST_F(PlanViewPictureTest, ASelectionScrolledOutOfViewSurvives)
{
    Build(3);
    RECT days{0, 0, 1, 0};
    PublishEvent(new SetSelectionEvent(&view, days));
    const RECT range = Range();
    ASSERT_GE(range.left, 0);
    const POINT inBand = InRow(0, 10, 10);
    SelectionGraphic* graphic = view.GetPicture()->GetSelectionGraphic();
    EXPECT_EQ(view.GetPicture()->FindGraphicAt(inBand), graphic);
    view.SetFirstColumn(5);
    EXPECT_NE(view.GetPicture()->FindGraphicAt(inBand), graphic);
    view.SetFirstColumn(0);
    EXPECT_EQ(view.GetPicture()->GetSelectionGraphic(), graphic);
    EXPECT_EQ(view.GetPicture()->FindGraphicAt(inBand), graphic);
}

// A selection set in another view clears this view's.
TEST_F(PlanViewPictureTest, ASelectionSetElsewhereClearsThisOne)
{
    Build(3);
    PublishEvent(new SetSelectionEvent(&view, RECT{0, 0, 1, 0}));
    ASSERT_NE(view.GetPicture()->GetSelectionGraphic(), nullptr);
    TestView other;
    PublishEvent(new SetSelectionEvent(&other, RECT{0, 0, 1, 0}));
    EXPECT_EQ(view.GetPicture()->GetSelectionGraphic(), nullptr);
}

// A row below the visible lines selects its own line, not the last visible one.
TEST_F(PlanViewPictureTest, SelectingARowBelowTheVisibleLinesTakesItsLine)
{
    Build(30);
    const int row = view.reps.at(25)->GetRow();
    PublishEvent(new SelectRowEvent(&view, row));
    EXPECT_TRUE(Same(Range(), RECT{0, 25, 39, 25}));
}
} // namespace
