#include "YearsPlanFixture.h"

#include "core/plan/Assignment.h"
#include "core/plan/Requirement.h"
#include "graphics/bars/PlanActivityAssignmentGraphic.h"
#include "graphics/bars/PlanVagtAssignmentGraphic.h"
#include "graphics/projects/PlanProjectAbeGraphic.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/Rect.h"
#include "platform/win/messages/Input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// The panes after each kind of change, made as a person makes it: what they show is what the whole
// pane painted again shows, in the rows the change touched and in all the others.
class ChangeRepaintTest : public YearsPlanTest
{
protected:
    void SetUp() override
    {
        YearsPlanTest::SetUp();
        // A week a column: the last weeks of 2025, the first of 2026 and the weeks after in sight.
        ShowResolution(1);
        ShowFirstColumn(ProjectColumn() - 2);
    }

    std::size_t Steps() { return GetUndoRegistry().Lookup(GetActualPlan())->DoneCount(); }

    // The client rectangle of the first graphic of the pane that the test picks.
    template <class Pick> static RECT ClientRectOf(IPlanView& pane, Pick pick)
    {
        RECT found{};
        bool seen = false;
        ForEachGraphic(pane, [&](Graphic& graphic, int gridRow) {
            if (seen || !pick(graphic)) return;
            seen = true;
            found = graphic.GetRect();
            {
                MappedWindowDC dc(pane.CreateItemDCSetup(gridRow), pane.GetWindow());
                dc->LPtoDP(&found);
            }
            POINT origin{0, 0};
            pane.RowToClient(gridRow, origin);
            OffsetRect(&found, origin.x, origin.y);
        });
        EXPECT_TRUE(seen) << "no such graphic in sight";
        return found;
    }
    // The bar of the activity, in the activity pane.
    RECT BarRect(ProjectActivity<Time>* activity)
    {
        return ClientRectOf(*Activities(), [activity](Graphic& graphic) {
            auto* bar = dynamic_cast<PlanProjectGraphic*>(&graphic);
            return bar && bar->GetActivity() == activity;
        });
    }
    LONG DayWidth() const { return Activities()->GetColumnWidth() / 7; }

    // Presses, moves in steps to the point and releases there, the keys held meanwhile.
    static void Drag(HWND window, POINT from, HWND to, POINT at, bool control = false)
    {
        RecordKeyState(VK_CONTROL, control);
        SimulateMouse(window, WM_LBUTTONDOWN, from, false, control);
        SimulateMouse(window, WM_MOUSEMOVE, POINT{from.x + 4, from.y}, false, control);
        SimulateMouse(to, WM_MOUSEMOVE, POINT{at.x - 2, at.y}, false, control);
        SimulateMouse(to, WM_MOUSEMOVE, at, false, control);
        SimulateMouse(to, WM_LBUTTONUP, at, false, control);
        RunPendingMessages();
        ResetKeyStates();
    }
    void Command(UINT id)
    {
        frame->SendMessage(WM_COMMAND, id, 0);
        RunPendingMessages();
    }
    // Both panes as they are shown, then as a full repaint shows them.
    void ExpectShownAsRepainted(const std::string& change)
    {
        for (IPlanView* pane : Panes()) {
            pane->GetWindow()->UpdateWindow();
            const QImage shown = Pixels(*pane);
            pane->GetWindow()->InvalidateRect(nullptr, TRUE);
            pane->GetWindow()->UpdateWindow();
            EXPECT_TRUE(shown == Pixels(*pane))
                << change << ": the " << (pane == Duties() ? "duty" : "activity")
                << " pane shows what a full repaint does not";
        }
    }
};

POINT Middle(const RECT& r, LONG y)
{
    return POINT{(r.left + r.right) / 2, y};
}

TEST_F(ChangeRepaintTest, EachChangeShowsWhatAFullRepaintShows)
{
    // The piece of a duty of the second employee on Tuesday 6 January, and the activity of no
    // project that day.
    auto dutyPiece = [&] {
        return ClientRectOf(*Duties(), [](Graphic& graphic) {
            auto* piece = dynamic_cast<PlanVagtAssignmentGraphic*>(&graphic);
            return piece && piece->GetAssignment()->From() == Date(2026, 1, 6, 7);
        });
    };
    auto plainItem = [&] {
        return ClientRectOf(*Activities(), [](Graphic& graphic) {
            auto* piece = dynamic_cast<PlanActivityAssignmentGraphic*>(&graphic);
            return piece && piece->GetAssignment()->From() == Date(2026, 1, 6, 8);
        });
    };
    // The lower half of a bar drags its project.
    auto dragProject = [&](ProjectActivity<Time>* activity, int days, bool control) {
        const RECT bar = BarRect(activity);
        const POINT from = Middle(bar, bar.bottom - 3);
        Drag(Activities()->m_hWnd, from, Activities()->m_hWnd, POINT{from.x + days * DayWidth(), from.y},
             control);
    };
    const struct {
        const char* change;
        std::function<void()> make;
        int steps; // the change in the count of done steps
    } changes[] = {
        {"undo of the allocation", [&] { Command(ID_EDIT_UNDO); }, -1},
        {"redo", [&] { Command(ID_EDIT_REDO); }, 1},
        {"undo again", [&] { Command(ID_EDIT_UNDO); }, -1},
        {"drop of a duty on an activity",
         [&] {
             // The rebuilt duty pane shows its rows closed again.
             ExpandDutyRows();
             const RECT piece = dutyPiece();
             const RECT item = plainItem();
             Drag(Duties()->m_hWnd, Middle(piece, (piece.top + piece.bottom) / 2), Activities()->m_hWnd,
                  Middle(item, (item.top + item.bottom) / 2));
         },
         1},
        {"delete of the Abe",
         [&] {
             const RECT abe = ClientRectOf(*Activities(), [](Graphic& graphic) {
                 return dynamic_cast<PlanProjectAbeGraphic*>(&graphic) != nullptr;
             });
             const POINT at = Middle(abe, (abe.top + abe.bottom) / 2);
             SimulateMouse(Activities()->m_hWnd, WM_LBUTTONDOWN, at);
             SimulateMouse(Activities()->m_hWnd, WM_LBUTTONUP, at);
             RunPendingMessages();
             SimulateKey(Activities()->m_hWnd, VK_DELETE, true);
             SimulateKey(Activities()->m_hWnd, VK_DELETE, false);
             RunPendingMessages();
         },
         1},
        {"undo of the delete", [&] { Command(ID_EDIT_UNDO); }, -1},
        {"redo of the delete", [&] { Command(ID_EDIT_REDO); }, 1},
        {"CTRL move of the project", [&] { dragProject(first, 7, true); }, 1},
        {"undo of the CTRL move", [&] { Command(ID_EDIT_UNDO); }, -1},
        {"move of the project", [&] { dragProject(first, -7, false); }, 1},
        {"allocation", [&] { Command(ID_AUTOMATIC_ALLOCATION); }, 1},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        const std::size_t before = Steps();
        c.make();
        EXPECT_EQ(static_cast<long>(Steps()) - static_cast<long>(before), c.steps) << c.change;
        ExpectShownAsRepainted(c.change);
    }
}
} // namespace
