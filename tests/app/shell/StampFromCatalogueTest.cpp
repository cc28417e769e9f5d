#include "PlanPanesFixture.h"

#include "TimeFieldKeys.h"

#include "DialogScript.h"
#include "app/ResolutionManager.h"
#include "app/shell/CommandIds.h"
#include "catalogues/duties/DialogDutyTypeCataloque.h"
#include "controls/CursorToolTip.h"
#include "core/catalogues/VagtType.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "dragdrop/PlanItemRep.h"

#include "graphics/gestures/DutyModeManager.h"
#include "platform/mfc/CDC.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using D = DialogDutyTypeCataloque;

// The stored plan of two weeks from Monday 4 March 2024 opened again, a day a column: a duty type
// made in "Duty types" is stamped onto an employee's day.
class StampFromCatalogueTest : public PlanPanesTest
{
protected:
    void SetUp() override
    {
        PlanPanesTest::SetUp();
        ResolutionManager& resolutions = ResolutionManager::Instance();
        previous_ = resolutions.GetCurrent();
        resolutions.SetResolution(resolutions.GetResolutions().front());
        StoreAndReopenPlan();
        GetDutyModeManager();
        RECT cells{};
        Duties()->GetCellAreaRect(cells);
        Duties()->SetFirstColumn(0);
        width_ = Duties()->GetColumnWidth();
        Duties()->SetColumnWidth((cells.right - cells.left) / 15);
        RunPendingMessages();
    }
    void TearDown() override
    {
        document->DutyTypes().Close();
        RunPendingMessages();
        Duties()->SetColumnWidth(width_);
        ResolutionManager::Instance().SetResolution(previous_);
        PlanPanesTest::TearDown();
    }
    D* Window() { return dynamic_cast<D*>(document->DutyTypes().GetDialog()); }
    HWND Item(int id) { return GetDlgItem(Window()->GetSafeHwnd(), id); }
    void Click(int id)
    {
        DialogScript::Click(Window()->GetSafeHwnd(), id);
        RunPendingMessages();
    }
    void TypeTitle(const std::string& text)
    {
        QWidget* widget = WindowTable::Instance().Find(Item(D::TitleId))->widget;
        for (const QChar c : QString::fromStdString(text)) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(widget, &press);
        }
        RunPendingMessages();
    }
    // A new duty type typed into the catalogue's editor and submitted; it is then selected.
    void SubmitType(const std::string& title, const char* from, const char* to, const char* pause)
    {
        Click(D::NewId);
        TypeTitle(title);
        for (auto [id, text] : {std::pair{D::FromId, from}, {D::ToId, to}, {D::BreakId, pause}})
            time_field::Type(Window()->GetSafeHwnd(), id, text);
        RunPendingMessages();
        Click(D::SubmitId);
    }
    void ClickRow(int row)
    {
        RECT r{};
        SendMessage(Item(D::ListId), LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
        DialogScript::ClickAt(Item(D::ListId), POINT{r.left + 5, (r.top + r.bottom) / 2});
        RunPendingMessages();
    }
    // A click of the stamp at the point of the duty pane.
    void StampAt(POINT point)
    {
        SimulateMouse(Duties()->m_hWnd, WM_MOUSEMOVE, point);
        SimulateMouse(Duties()->m_hWnd, WM_LBUTTONDOWN, point);
        SimulateMouse(Duties()->m_hWnd, WM_LBUTTONUP, point);
        RunPendingMessages();
    }

    // The client point at noon of the March day in the pane's first employee row.
    POINT AtNoon(int day)
    {
        IPlanView& pane = *Duties();
        RECT cells{};
        pane.GetCellAreaRect(cells);
        int row = 0;
        for (int y = cells.top + 1; y < cells.bottom && row <= 0; y += 4) {
            POINT probe{cells.left + 2, y};
            const int at = pane.ClientToRow(probe);
            if (at > 0 && pane.GetRowData(at)) row = at;
        }
        EXPECT_GT(row, 0);
        POINT point{Date(2024, 3, day, 12).ToMinutes(), 50};
        {
            MappedWindowDC dc(pane.CreateItemDCSetup(row), pane.GetWindow());
            dc->LPtoDP(&point);
        }
        EXPECT_TRUE(pane.RowToClient(row, point));
        return point;
    }

private:
    Resolution* previous_ = nullptr;
    int width_ = 0;
};

std::vector<std::string> DutiesOf(const PlanSchemaRow<Resource, Task, Time>& row)
{
    std::vector<std::string> duties;
    for (const auto& entry : row) {
        const auto& period = entry.second->GetPeriod();
        duties.push_back(std::to_string(period.From().Day()) + " " + std::to_string(period.From().GetHour()) +
                         "-" + std::to_string(period.To().GetHour()));
    }
    return duties;
}

TEST_F(StampFromCatalogueTest, ADutyTypeMadeInTheCatalogueIsStoredAndStampedIntoTheDutyPlan)
{
    RunSql("INSERT INTO DutyType VALUES (41, 0, 360, 840, 480, 'Early', 0)");
    frame->SendMessage(WM_COMMAND, ID_DUTY_TYPES, 0);
    RunPendingMessages();
    ASSERT_NE(Window(), nullptr);

    SubmitType("Late", "14:00", "22:00", "00:30");
    EXPECT_EQ(
        TextRows("SELECT id || '|' || fra || '|' || til || '|' || worktime || '|' || tekst FROM DutyType "
                 "WHERE tekst = 'Late'"),
        std::vector<std::string>{"42|840|1320|450|Late"});
    ASSERT_STREQ(Window()->GetList().GetSelected()->GetTitle(), "Late");

    // Out of the way of the duty pane, as a person moves it before stamping.
    ::MoveWindow(Window()->GetSafeHwnd(), 3000, 3000, 200, 100, TRUE);
    Click(D::StampId);
    ASSERT_EQ(SendMessage(Item(D::StampId), BM_GETCHECK, 0, 0), BST_CHECKED);
    ASSERT_NE(Duties()->GetStamper(), nullptr);
    auto* row = GetActualPlan()->GetDutySchema().Front();
    const std::vector<std::string> before = DutiesOf(*row);
    const POINT day = AtNoon(12);
    StampAt(day);
    std::vector<std::string> expected = before;
    expected.push_back("12 14-22");
    EXPECT_EQ(DutiesOf(*row), expected);

    // The pointer leaves the pane for the catalogue's Close: the duty type's tooltip goes with it.
    SimulateMouse(Duties()->m_hWnd, WM_MOUSEMOVE, POINT{day.x + 4, day.y});
    SimulateMouse(Duties()->m_hWnd, WM_MOUSEMOVE, POINT{-40, -40});
    RunPendingMessages();
    EXPECT_FALSE(CursorToolTip::Instance().IsShown());
    // Closing the catalogue ends the stamping.
    document->DutyTypes().Close();
    RunPendingMessages();
    EXPECT_EQ(document->DutyTypes().IsOpen(), 0);
    EXPECT_EQ(Duties()->GetStamper(), nullptr);
    EXPECT_EQ(DutiesOf(*row), expected);
}
// A stamped duty keeps its duty type: "Duty types" refuses to delete the type while the duty is
// unsaved and after Save has written the type's id into the duty's row; a type no duty uses goes.
TEST_F(StampFromCatalogueTest, ADutyTypeThatAStampedDutyUsesIsNotDeleted)
{
    frame->SendMessage(WM_COMMAND, ID_DUTY_TYPES, 0);
    RunPendingMessages();
    ASSERT_NE(Window(), nullptr);
    SubmitType("Early", "06:00", "14:00", "00:30");
    SubmitType("Late", "14:00", "22:00", "00:30");
    const std::vector<std::string> types = TextRows("SELECT id || ' ' || tekst FROM DutyType ORDER BY id");
    ASSERT_EQ(types, (std::vector<std::string>{"1 Early", "2 Late"}));
    ::MoveWindow(Window()->GetSafeHwnd(), 3000, 3000, 200, 100, TRUE);
    Click(D::StampId);
    const POINT day = AtNoon(12);
    StampAt(day);
    // The pointer leaves the pane, and stamping ends: only the duty holds the type now.
    SimulateMouse(Duties()->m_hWnd, WM_MOUSEMOVE, POINT{day.x + 4, day.y});
    SimulateMouse(Duties()->m_hWnd, WM_MOUSEMOVE, POINT{-40, -40});
    RunPendingMessages();
    Click(D::StampId);
    ASSERT_EQ(Duties()->GetStamper(), nullptr);
    ASSERT_STREQ(Window()->GetList().GetSelected()->GetTitle(), "Late");

    messages.clear();
    Click(D::DeleteId);
    EXPECT_EQ(messages, std::vector<std::string>{"Late is in use."}) << "the unsaved duty";
    frame->SendMessage(WM_COMMAND, ID_FILE_SAVE, 0);
    RunPendingMessages();
    EXPECT_EQ(TextRows("SELECT info FROM PlanDuty WHERE fra = '2024-03-12 14:00:00'"),
              std::vector<std::string>{"2"});
    messages.clear();
    Click(D::DeleteId);
    EXPECT_EQ(messages, std::vector<std::string>{"Late is in use."}) << "the saved duty";
    EXPECT_EQ(TextRows("SELECT id || ' ' || tekst FROM DutyType ORDER BY id"), types);

    ClickRow(0);
    ASSERT_STREQ(Window()->GetList().GetSelected()->GetTitle(), "Early");
    messages.clear();
    Click(D::DeleteId);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(TextRows("SELECT id || ' ' || tekst FROM DutyType ORDER BY id"),
              std::vector<std::string>{"2 Late"});
}
} // namespace
