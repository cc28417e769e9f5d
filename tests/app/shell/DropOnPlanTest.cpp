#include "ComboSteps.h"
#include "DateFieldSteps.h"
#include "DialogScript.h"
#include "PlanPanesFixture.h"

#include "app/ResolutionManager.h"
#include "app/settings/Options.h"
#include "app/shell/CommandIds.h"
#include "catalogues/employees/VacanciesDialog.h"
#include "core/framework/CommandStack.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "dragdrop/PlanItemRep.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace
{
// The pieces of an item's first requirement: from-to hours, and "=" for a linked one.
template <class Item> std::string Pieces(const Item& item)
{
    std::string out;
    for (const auto& entry : item.GetRequirements().Front()->GetAssignments()) {
        const auto& piece = *entry.second;
        out += std::to_string(piece.From().GetHour()) + "-" + std::to_string(piece.To().GetHour()) +
               (piece.GetPartner() ? "= " : " ");
    }
    return out;
}

// The stored plan opened again, at one day a column: on the plan's first day the first task's item
// lies from 8 to 16 and the first employee's duty from 10 to 18, both open.
class DropOnPlanTest : public PlanPanesTest
{
protected:
    void SetUp() override
    {
        PlanPanesTest::SetUp();
        ResolutionManager& resolutions = ResolutionManager::Instance();
        previous_ = resolutions.GetCurrent();
        resolutions.SetResolution(resolutions.GetResolutions().front());
        StoreAndReopenPlan(10, 18);
        item = GetActualPlan()->GetActivitySchema().Front()->begin()->second.get();
        duty = GetActualPlan()->GetDutySchema().Front()->begin()->second.get();
        // The employee's duty has two requirements: the row is expanded so its pieces show.
        reinterpret_cast<PlanItemRep*>(Duties()->GetRowData(FirstRow(*Duties())))->ToggleCollapsed();
        RunPendingMessages();
    }
    void TearDown() override
    {
        ResetKeyStates();
        ResolutionManager::Instance().SetResolution(previous_);
        PlanPanesTest::TearDown();
    }

    // A client point of the pane's first row, on the bars' band at noon of the bars' day.
    POINT AtNoon(IPlanView& pane)
    {
        const int row = FirstRow(pane);
        POINT point{Date(2024, 3, 4, 12).ToMinutes(), 45};
        {
            MappedWindowDC dc(pane.CreateItemDCSetup(row), pane.GetWindow());
            dc->LPtoDP(&point);
        }
        EXPECT_TRUE(pane.RowToClient(row, point));
        return point;
    }
    static int FirstRow(IPlanView& pane)
    {
        RECT cells{};
        pane.GetCellAreaRect(cells);
        POINT point{cells.left + 2, cells.top + 2};
        return pane.ClientToRow(point);
    }
    std::size_t Steps() { return GetUndoRegistry().Lookup(GetActualPlan())->DoneCount(); }
    // The duty's piece dragged as itself (no SHIFT) onto the item's piece at noon.
    void LinkByDrag()
    {
        const POINT from = AtNoon(*Duties());
        const POINT to = AtNoon(*Activities());
        SimulateMouse(Duties()->m_hWnd, WM_LBUTTONDOWN, from);
        SimulateMouse(Duties()->m_hWnd, WM_MOUSEMOVE, POINT{from.x + 8, from.y});
        SimulateMouse(Activities()->m_hWnd, WM_MOUSEMOVE, to);
        SimulateMouse(Activities()->m_hWnd, WM_MOUSEMOVE, POINT{to.x + 1, to.y});
        SimulateMouse(Activities()->m_hWnd, WM_LBUTTONUP, POINT{to.x + 1, to.y});
        RunPendingMessages();
    }

    PlanItem<Task, Resource, Time>* item = nullptr;
    PlanItem<Resource, Task, Time>* duty = nullptr;

private:
    Resolution* previous_ = nullptr;
};

TEST_F(DropOnPlanTest, AnOpenDutyPieceDroppedOnAnOverlappingOpenActivityPieceLinksThemAndUndoRestoresBoth)
{
    ASSERT_EQ(Pieces(*item), "8-16 ");
    ASSERT_EQ(Pieces(*duty), "10-18 ");
    const std::size_t before = Steps();
    LinkByDrag();

    EXPECT_EQ(Pieces(*item), "8-10 10-16= ");
    EXPECT_EQ(Pieces(*duty), "10-16= 16-18 ");
    EXPECT_EQ(std::next(item->GetRequirements().Front()->GetAssignments().begin())->second->GetPartner(),
              duty->GetRequirements().Front()->GetAssignments().begin()->second.get());
    EXPECT_EQ(Steps(), before + 1);

    frame->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    RunPendingMessages();
    EXPECT_EQ(Pieces(*item), "8-16 ");
    EXPECT_EQ(Pieces(*duty), "10-18 ");
}

TEST_F(DropOnPlanTest, EscapeDuringTheDragLeavesEverythingAsItWas)
{
    const std::size_t before = Steps();
    const POINT from = AtNoon(*Duties());
    const POINT to = AtNoon(*Activities());
    SimulateMouse(Duties()->m_hWnd, WM_LBUTTONDOWN, from);
    SimulateMouse(Duties()->m_hWnd, WM_MOUSEMOVE, POINT{from.x + 8, from.y});
    SimulateMouse(Activities()->m_hWnd, WM_MOUSEMOVE, to);
    SimulateKey(Activities()->m_hWnd, VK_ESCAPE, true);
    SimulateKey(Activities()->m_hWnd, VK_ESCAPE, false);
    SimulateMouse(Activities()->m_hWnd, WM_LBUTTONUP, to);
    RunPendingMessages();

    EXPECT_EQ(Pieces(*item), "8-16 ");
    EXPECT_EQ(Pieces(*duty), "10-18 ");
    EXPECT_EQ(Steps(), before);
}
// A vacancy over the linked day, confirmed with OK in the register, deletes the stored assignment
// pair; the plan opened again from the database shows the item's piece unlinked.
TEST_F(DropOnPlanTest, AVacancyConfirmedWithOkDeletesTheOverlappingAssignmentsAndTheReloadedPlanShowsThemGone)
{
    LinkByDrag();
    ASSERT_EQ(Pieces(*item), "8-10 10-16= ");
    ASSERT_TRUE(SaveOpenPlan());
    ASSERT_EQ(TextRows("SELECT COUNT(*) FROM PlanAssignment"), std::vector<std::string>{"1"});

    const char* register_ = "Register vacancies";
    std::vector<DialogScript::Step> steps{
        {register_,
         [](HWND dialog) { combo_steps::Choose(dialog, VacanciesDialog::EmployeeId, "AB - Anna Berg"); }},
        {register_, [](HWND dialog) { DialogScript::Click(dialog, VacanciesDialog::NewId); }}};
    date_steps::Pick(steps, register_, VacanciesDialog::FromId, Date(2024, 3, 4));
    steps.push_back({register_, [](HWND dialog) { DialogScript::Click(dialog, IDOK); }});
    DialogScript script(std::move(steps));
    GetOptions().SetShowWelcomeDialog(0); // the menu waits for the greeting otherwise
    frame->SendMessage(WM_COMMAND, ID_REGISTER_VACANCIES, 0);
    RunPendingMessages();
    EXPECT_TRUE(script.Finished());

    EXPECT_EQ(TextRows("SELECT COUNT(*) FROM PlanAssignment"), std::vector<std::string>{"0"});
    EXPECT_EQ(TextRows("SELECT person || ' ' || fra || ' ' || til FROM Vacancy"),
              std::vector<std::string>{"5 2024-03-04 00:00:00 2024-03-05 00:00:00"});
    const auto* reloaded = GetActualPlan()->GetActivitySchema().Front()->begin()->second.get();
    EXPECT_NE(reloaded, item);
    EXPECT_EQ(Pieces(*reloaded).find('='), std::string::npos) << Pieces(*reloaded);
}
} // namespace
