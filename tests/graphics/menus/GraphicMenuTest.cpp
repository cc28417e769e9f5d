#include "../MenuAnswer.h"
#include "../PlanPaneFixture.h"

#include "commands/composite/SetSelectionEvent.h"
#include "core/events/EventBus.h"
#include "core/plan/Assignment.h"
#include "graphics/selection/SelectionGraphic.h"
#include "views/behaviours/ActivityPlanViewPictureBehaviour.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace plan_pane;

using menu_answer::MenuAnswer;
using menu_answer::Shown;

class GraphicMenuTest : public PlanPaneTest
{
protected:
    // A right press at the point; the menu that opens is read and the entry of the text chosen
    // (another text closes it unchosen). Answers the entries shown, none when no menu opened.
    std::vector<Shown> RightClick(POINT point, const QString& choose)
    {
        MenuAnswer answer(choose);
        Mouse(WM_RBUTTONDOWN, point);
        Mouse(WM_RBUTTONUP, point);
        RunPendingMessages();
        return answer.shown;
    }
    int AssignedPieces(PlanItem<Task, Resource, Time>* item)
    {
        int n = 0;
        for (const auto& [from, piece] : item->GetRequirements().Front()->GetAssignments())
            n += piece->GetPartner() != nullptr;
        return n;
    }
};

// The pieces and bars of both sides offer "Remove" alone, in bold; choosing it deletes what the
// bar stands for as one undo step. Empty row space offers nothing.
TEST_F(GraphicMenuTest, BarsOfferRemoveWhichDeletesWhatTheyStandFor)
{
    auto* item = model.AddItem(0, Days(1, 3));
    model.Staff(item, 0, 0, Days(1, 2));
    Show(false);
    const std::vector<Shown> remove{{"Remove", true}};

    EXPECT_TRUE(RightClick(At(0, 6), "Remove").empty());
    EXPECT_EQ(pane->GetPopupMenuRegistry().GetCount(), 0);

    EXPECT_EQ(RightClick(At(0, 1), "Cancel"), remove) << "dismissed: nothing runs";
    EXPECT_EQ(AssignedPieces(item), 1);

    EXPECT_EQ(RightClick(At(0, 1), "Remove"), remove);
    EXPECT_EQ(AssignedPieces(item), 0) << "the assigned piece is freed";
    ASSERT_EQ(model.DutyRow(0)->Count(), 1u) << "the employee keeps the duty";
    EXPECT_EQ(model.DutyRow(0)
                  ->begin()
                  ->second->GetRequirements()
                  .Front()
                  ->GetAssignments()
                  .begin()
                  ->second->GetPartner(),
              nullptr)
        << "and its piece is open too";
    Rebuild();
    Undo();
    EXPECT_EQ(AssignedPieces(item), 1);

    // The open piece of an item's only requirement takes the whole item.
    EXPECT_EQ(RightClick(At(0, 2), "Remove"), remove);
    EXPECT_EQ(model.TaskRow(0)->Count(), 0u);
    Rebuild();
    Undo();
    ASSERT_EQ(model.TaskRow(0)->Count(), 1u);
    EXPECT_EQ(model.TaskRow(0)->begin()->second.get(), item) << "Undo brings back the same item";
}

TEST_F(GraphicMenuTest, ADutyBarOffersRemove)
{
    model.AddDuty(1, Days(2, 3));
    Show(true);
    EXPECT_EQ(RightClick(At(1, 2), "Remove"), (std::vector<Shown>{{"Remove", true}}));
    EXPECT_EQ(model.DutyRow(1)->Count(), 0u);
    Rebuild();
    Undo();
    EXPECT_EQ(model.DutyRow(1)->Count(), 1u);
}

// A right press in the band of the multi-selection opens the view's selection menu, "Remove
// selection" first and bold; a double click in the band runs that default entry.
TEST_F(GraphicMenuTest, TheMultiSelectionHasTheViewsMenuAndRemoveSelectionAsDefault)
{
    auto* item = model.AddItem(0, Days(1, 3));
    model.Staff(item, 0, 0, Days(1, 2));
    Show(false, [] { return new ActivityPlanViewPictureBehaviour; });
    PublishEvent(new SetSelectionEvent(pane.get(), RECT{0, 0, 3, 0}));
    ASSERT_NE(pane->GetPicture()->GetSelectionGraphic(), nullptr);

    EXPECT_EQ(
        RightClick(At(0, 1), "Delete assignments"),
        (std::vector<Shown>{{"Remove selection", true}, {"Delete assignments", false}, {"Cancel", false}}));
    EXPECT_EQ(AssignedPieces(item), 0);
    EXPECT_EQ(model.TaskRow(0)->Count(), 1u) << "the item stays";
    Rebuild();
    EXPECT_NE(pane->GetPicture()->GetSelectionGraphic(), nullptr);

    Mouse(WM_LBUTTONDBLCLK, At(0, 2));
    RunPendingMessages();
    EXPECT_EQ(pane->GetPicture()->GetSelectionGraphic(), nullptr);
}
} // namespace
