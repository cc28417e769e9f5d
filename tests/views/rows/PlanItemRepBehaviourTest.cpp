/*
 * Puts two rows with an almost empty behaviour into a real plan view and checks what the base
 * behaviour answers when a derived class overrides only drawing and visiting. The frame must exist
 * before the view is created in it, and the inner block ends the view's life before the frame is
 * destroyed.
 */
#include "../TestPlanView.h"

#include "controls/PlanGrid.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/windows/WinStyles.h"

#include <gtest/gtest.h>

namespace
{
// A row that keeps every default of the row behaviour.
class PlainRow : public PlanItemRepBehaviour
{
public:
    using PlanItemRepBehaviour::PlanItemRepBehaviour;
    void Accept(PlanItemRepBehaviourVisitor&) override {}
    void VisitItem(StructureVisitor&) override {}
    void DrawHeader(const DRAWITEMSTRUCT&) override {}
};

TEST(PlanItemRepBehaviour, APlainRowAcceptsAnyParentRecordsNothingCountsInTheSequenceAndRefusesDrops)
{
    RegisterPlanGridClass(GetModuleHandle(nullptr));
    CWnd frame;
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 600, 400, nullptr, nullptr));
    {
        TestPlanView view;
        ASSERT_TRUE(view.CreateInParent(&frame));
        PlanItemRep* reps[2];
        for (PlanItemRep*& rep : reps) {
            rep = new PlanItemRep(&view);
            rep->SetBehaviour(new PlainRow(&view, rep));
            // The row carries its rep as item data, and the key from AddRow goes back into the
            // rep, so that GetRow can name the row to the view later.
            rep->SetRow(view.AddRow(0, reinterpret_cast<LPARAM>(rep)));
        }
        PlanItemRepBehaviour& row = *reps[1]->GetBehaviour();
        EXPECT_EQ(row.GetView(), &view);
        EXPECT_EQ(row.GetRep(), reps[1]);
        EXPECT_EQ(row.GetMenu().GetRegistry(), &view.GetPopupMenuRegistry());
        EXPECT_EQ(row.GetMenu().GetCount(), 0);
        row.OnHeaderClick();
        row.OnHeaderDoubleClick();
        EXPECT_EQ(row.RefusesParent(reps[0]), 0);
        EXPECT_EQ(row.CreateMoveToTopCommand(), nullptr);
        EXPECT_EQ(row.CreateMoveUnderCommand(reps[0]), nullptr);
        EXPECT_EQ(row.CreateMoveAfterCommand(reps[0]), nullptr);
        EXPECT_EQ(row.CreateRemoveCommand(), nullptr);
        EXPECT_EQ(row.IsOutsideSequence(), 0);
        // Numbering starts at 0, so the second row has 1 only because the first row counts as
        // well.
        EXPECT_EQ(view.GetRowSequence(reps[1]->GetRow()), 1);
        EXPECT_EQ(row.CanDropOnHeader(5, 0, POINT{1, 1}), 0);
        EXPECT_EQ(row.DropOnHeader(5, 0, POINT{1, 1}), 0);
        EXPECT_TRUE(view.postedCommands.empty());
        EXPECT_TRUE(view.postedEvents.empty());
    }
    frame.DestroyWindow();
}
} // namespace
