#include "../../graphics/MenuAnswer.h"
#include "PlanPanesFixture.h"

#include "core/ActualPlan.h"
#include "core/ActualPlanPtr.h"
#include "core/EventBus.h"
#include "core/PlanSchemaRow.h"
#include "core/UndoRegistry.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/PlanViewPicture.h"
#include "graphics/SelectRowEvent.h"
#include "graphics/SelectionGraphic.h"
#include "platform/win/SimulatedInput.h"
#include "platform/win/WinMessages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using menu_answer::MenuAnswer;
using menu_answer::Shown;

// The selection menus of the two plan panes over a stored plan of two weeks from Monday 4 March:
// each employee has a duty, Anna on the 4th and Jon on the 5th.
class SelectionMenuTest : public PlanPanesTest
{
protected:
    void SetUp() override
    {
        PlanPanesTest::SetUp();
        StoreAndReopenPlan();
        // The grid sizes are the program's, which an earlier test may have left changed.
        for (IPlanGrid* pane : {static_cast<IPlanGrid*>(Activities()), static_cast<IPlanGrid*>(Duties())}) {
            pane->SetRowHeight(30);
            pane->SetFirstRow(0);
            pane->SetFirstColumn(0);
        }
        RunPendingMessages();
    }

    // A point near the top of the cell of the day column and row line, clear of the bars.
    template <class View> static POINT Cell(View& view, int column, int line)
    {
        RECT cells{};
        view.GetCellAreaRect(cells);
        return POINT{cells.left + (column - view.GetFirstColumn()) * view.GetColumnWidth() + 10,
                     cells.top + (line - view.GetFirstRow()) * view.GetRowHeight() + 3};
    }
    // A rubber band in the duty pane from the first cell to the last.
    void RubberBand(POINT from, POINT to)
    {
        DutyPlanView& duties = *Duties();
        SimulateMouse(duties.m_hWnd, WM_MOUSEMOVE, from);
        SimulateMouse(duties.m_hWnd, WM_LBUTTONDOWN, from);
        SimulateMouse(duties.m_hWnd, WM_MOUSEMOVE, POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
        SimulateMouse(duties.m_hWnd, WM_MOUSEMOVE, to);
        SimulateMouse(duties.m_hWnd, WM_LBUTTONUP, to);
        RunPendingMessages();
    }
    // Right click at the point, the menu read back and answered with the entry of that text.
    template <class View> std::vector<Shown> MenuAt(View& view, POINT point, const char* choose)
    {
        MenuAnswer answer(choose);
        SimulateMouse(view.m_hWnd, WM_RBUTTONDOWN, point);
        SimulateMouse(view.m_hWnd, WM_RBUTTONUP, point);
        RunPendingMessages();
        return answer.shown;
    }
    static bool HasSelection(IPlanView& view) { return view.GetPicture()->GetSelectionGraphic() != nullptr; }
    int DutyCount()
    {
        int count = 0;
        for (auto* row : GetActualPlan()->GetDutySchema())
            for (const auto& entry : *row) {
                static_cast<void>(entry);
                ++count;
            }
        return count;
    }
};

// Both panes in one table: how the selection is made, the entries in order with the first in bold.
TEST_F(SelectionMenuTest, EachPaneOffersItsSelectionEntriesInOrder)
{
    ActivityPlanView& activities = *Activities();
    DutyPlanView& duties = *Duties();
    struct Case {
        const char* pane;
        IPlanView* view;
        std::function<POINT()> select; // makes the selection, answers a point inside it
        std::vector<Shown> entries;
    };
    const Case cases[] = {
        {"duties",
         &duties,
         [&] {
             RubberBand(Cell(duties, 0, 0), Cell(duties, 2, 1));
             return Cell(duties, 1, 1);
         },
         {{"Remove selection", true},
          {"Delete duties", false},
          {"Delete assignments", false},
          {"Cancel", false}}},
        {"activities",
         &activities,
         [&] {
             // The activity pane has no rubber band: a row is selected as its row menu does it.
             PlanItemRep* rep = activities.RepAtPoint(Cell(activities, 1, 1));
             EXPECT_NE(rep, nullptr);
             if (rep) PublishEvent(new SelectRowEvent(&activities, rep->GetRow()));
             RunPendingMessages();
             return Cell(activities, 1, 1);
         },
         {{"Remove selection", true}, {"Delete assignments", false}, {"Cancel", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pane);
        const POINT inside = c.select();
        ASSERT_TRUE(HasSelection(*c.view));
        const int duties0 = DutyCount();
        if (c.view == &duties)
            EXPECT_EQ(MenuAt(duties, inside, "Cancel"), c.entries);
        else
            EXPECT_EQ(MenuAt(activities, inside, "Cancel"), c.entries);
        EXPECT_TRUE(HasSelection(*c.view)) << "Cancel leaves everything";
        EXPECT_EQ(DutyCount(), duties0);

        // "Remove selection" only clears the selection.
        if (c.view == &duties)
            MenuAt(duties, inside, "Remove selection");
        else
            MenuAt(activities, inside, "Remove selection");
        EXPECT_FALSE(HasSelection(*c.view));
        EXPECT_EQ(DutyCount(), duties0);
        EXPECT_FALSE(GetUndoRegistry().CanUndo(GetActualPlan()));
    }
}

// "Delete duties" removes the duties under the band as one undoable step and clears the band.
TEST_F(SelectionMenuTest, DeleteDutiesRemovesTheDutiesUnderTheBand)
{
    DutyPlanView& duties = *Duties();
    ASSERT_EQ(DutyCount(), 3);
    RubberBand(Cell(duties, 0, 0), Cell(duties, 1, 1));
    ASSERT_TRUE(HasSelection(duties));
    MenuAt(duties, Cell(duties, 0, 1), "Delete duties");
    EXPECT_EQ(DutyCount(), 1) << "Anna's and Jon's duties go, Mia's on the 6th stays";
    EXPECT_FALSE(HasSelection(duties));
    GetUndoRegistry().Undo(GetActualPlan());
    EXPECT_EQ(DutyCount(), 3);
}

// A double click on the band runs its default entry without a menu: the selection goes.
TEST_F(SelectionMenuTest, ADoubleClickOnTheBandRemovesIt)
{
    DutyPlanView& duties = *Duties();
    RubberBand(Cell(duties, 0, 1), Cell(duties, 1, 2));
    ASSERT_TRUE(HasSelection(duties));
    MenuAnswer none("");
    SimulateMouse(duties.m_hWnd, WM_LBUTTONDBLCLK, Cell(duties, 1, 2));
    RunPendingMessages();
    EXPECT_TRUE(none.shown.empty()) << "no menu shows";
    EXPECT_FALSE(HasSelection(duties));
    EXPECT_EQ(DutyCount(), 3);
    EXPECT_FALSE(GetUndoRegistry().CanUndo(GetActualPlan()));
}
} // namespace
