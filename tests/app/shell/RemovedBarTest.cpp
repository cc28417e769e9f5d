#include "../../core/plan/PlanInvariants.h"
#include "PlanPanesFixture.h"

#include "app/shell/CommandIds.h"
#include "core/framework/CommandStack.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "graphics/Visitor.h"
#include "graphics/bars/PlanActivityGraphic.h"
#include "graphics/menus/DeleteGraphicMenuCommand.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"

#include <vector>

namespace
{
using Bar = PlanItem<Task, Resource, Time>;

// The stored plan of the panes, each task row with one plain activity item, and an undo history
// two steps deep. The planner takes the first row's item off with its bar's "Remove", and chooses
// "Remove" again on any bar of the item that the activity pane still shows; the history then goes
// while the plan is open.
class RemovedBarTest : public PlanPanesTest
{
protected:
    void SetUp() override
    {
        PlanPanesTest::SetUp();
        depth_ = GetUndoRegistry().GetDepth();
        SetUndoDepth(2);
        StoreAndReopenPlan();
        row_ = GetActualPlan()->GetActivitySchema().Front();
        ASSERT_EQ(row_->Count(), 1u);
        item = row_->begin()->second.get();
        stored = TextRows("SELECT id FROM PlanActivity").size();
    }
    void TearDown() override
    {
        PlanPanesTest::TearDown();
        SetUndoDepth(depth_);
    }

    // The bars of the item that the activity pane holds.
    std::vector<PlanActivityGraphic*> BarsOf(const Bar* of)
    {
        struct Find : Visitor {
            const Bar* item = nullptr;
            std::vector<PlanActivityGraphic*> bars;
            int VisitPlanActivityGraphic(PlanActivityGraphic* bar) override
            {
                if (bar->GetItem() == item) bars.push_back(bar);
                return 0;
            }
        } find;
        find.item = of;
        Activities()->GetPicture()->AcceptAll(&find);
        return find.bars;
    }
    void Remove(PlanActivityGraphic* bar)
    {
        DeleteGraphicMenuCommand(bar).Execute();
        RunPendingMessages();
    }
    void RemoveTheItemAndWhatStillShowsIt()
    {
        const std::vector<PlanActivityGraphic*> drawn = BarsOf(item);
        ASSERT_EQ(drawn.size(), 1u);
        Remove(drawn.front());
        EXPECT_EQ(row_->Count(), 0u);
        const std::vector<PlanActivityGraphic*> left = BarsOf(item);
        EXPECT_TRUE(left.empty()) << "the pane still shows the removed item";
        for (PlanActivityGraphic* bar : left)
            Remove(bar);
    }
    void Command(UINT id)
    {
        frame->SendMessage(WM_COMMAND, id, 0);
        RunPendingMessages();
    }
    // Two allocations are all the history holds: the removals went out of it.
    void AllocateTwice()
    {
        Command(ID_AUTOMATIC_ALLOCATION);
        Command(ID_AUTOMATIC_ALLOCATION);
        EXPECT_EQ(GetUndoRegistry().Lookup(GetActualPlan())->DoneCount(), 2u);
    }

    Bar* item = nullptr;
    std::size_t stored = 0;

private:
    unsigned depth_ = 0;
    PlanSchemaRow<Task, Resource, Time>* row_ = nullptr;
};

// Two automatic allocations push the removal out of the history: the item is freed once, by the
// removal that took it off its row, and the save deletes its stored row.
TEST_F(RemovedBarTest, AllocationPushingOutTheRemovalFreesTheItemOnce)
{
    ASSERT_NO_FATAL_FAILURE(RemoveTheItemAndWhatStillShowsIt());
    AllocateTwice();
    EXPECT_TRUE(PlanInvariants(*GetActualPlan()));
    ASSERT_TRUE(SaveOpenPlan());
    EXPECT_EQ(TextRows("SELECT id FROM PlanActivity").size(), stored - 1);
}

// The Undo after the removal puts the item back on its row, and only there: when a lower undo level,
// applied as the options' Misc page applies it, drops the history and the plan is saved at once,
// the save finds the item whole and keeps its stored row.
TEST_F(RemovedBarTest, AnUndoneRemovalKeepsTheItemWholeWhenTheHistoryGoesAndThePlanIsSaved)
{
    ASSERT_NO_FATAL_FAILURE(RemoveTheItemAndWhatStillShowsIt());
    Command(ID_EDIT_UNDO);
    SetUndoDepth(0);
    ASSERT_TRUE(SaveOpenPlan());
    EXPECT_TRUE(PlanInvariants(*GetActualPlan()));
    EXPECT_EQ(TextRows("SELECT id FROM PlanActivity").size(), stored);
}
} // namespace
