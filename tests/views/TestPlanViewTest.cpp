/*
 * Checks the test view itself on a real window: its row numbering, the plan coordinates built on
 * it, and the search for a row's picture at a point. Each test gets a fresh frame and view from
 * SetUp. AddRow then links a grid row and its row object in both directions before the test asks
 * the view about them.
 */
#include "TestPlanView.h"
#include "TestRowBehaviour.h"

#include "controls/PlanGrid.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanItemPicture.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/windows/WinStyles.h"

#include <gtest/gtest.h>

namespace
{
class TestPlanViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registered first, ahead of the creation of the grid window below.
        RegisterPlanGridClass(GetModuleHandle(nullptr));
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 600, 400, nullptr, nullptr));
        ASSERT_TRUE(view.CreateInParent(&frame));
        view.MoveWindow(0, 0, 400, 300);
    }
    void TearDown() override { frame.DestroyWindow(); }

    PlanItemRep* AddRow(int parent, int outside)
    {
        // The grid keeps the pointer as row data, and the key that AddRow returns goes back into
        // the row object. A parent of 0 makes a top-level row.
        auto* rep = new PlanItemRep(&view);
        rep->SetBehaviour(new TestRowBehaviour(&view, rep, outside));
        rep->SetRow(view.AddRow(parent, reinterpret_cast<LPARAM>(rep)));
        return rep;
    }

    CWnd frame;
    TestPlanView view;
};

// Group rows stay out of the numbering; plan y is the sequence number times 100.
TEST_F(TestPlanViewTest, RowSequenceSkipsRowsOutsideIt)
{
    PlanItemRep* group = AddRow(0, 1);
    PlanItemRep* first = AddRow(group->GetRow(), 0);
    PlanItemRep* second = AddRow(group->GetRow(), 0);
    EXPECT_EQ(0, view.GetRowSequence(first->GetRow()));
    EXPECT_EQ(1, view.GetRowSequence(second->GetRow()));
    // The second row has sequence number 1, so the shift is 1 * 100 and y goes from 50 to 150.
    POINT p{0, 50};
    EXPECT_EQ(100, view.RowToPlan(second->GetRow(), p));
    EXPECT_EQ(150, p.y);
}

// A row picture is found under its row and answers its row's key.
TEST_F(TestPlanViewTest, PictureFindsTheRowPicture)
{
    PlanItemRep* rep = AddRow(0, 0);
    // The picture is given the address of the row object's own index, which ties its item key to
    // the row.
    auto* picture = new PlanActivityPicture(nullptr, &rep->GetItemIndex());
    rep->SetPicture(new PlanItemPicture(picture, &view));
    POINT inRow{0, 0};
    ASSERT_TRUE(view.RowToClient(rep->GetRow(), inRow));
    Graphic* found = view.GetPicture()->FindGraphicAt(POINT{inRow.x + 5, inRow.y + 2});
    EXPECT_EQ(picture, found);
    EXPECT_EQ(rep->GetRow(), found->GetItemKey());
    // A point that hits no child gives the view's picture itself, not null.
    EXPECT_EQ(view.GetPicture(), view.GetPicture()->FindGraphicAt(POINT{-50, -50}));
}
} // namespace
