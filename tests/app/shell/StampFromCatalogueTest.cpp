#include "PlanPanesFixture.h"

#include "TimeFieldKeys.h"

#include "DialogScript.h"
#include "app/ResolutionManager.h"
#include "app/shell/CommandIds.h"
#include "catalogues/DialogDutyTypeCataloque.h"
#include "controls/CursorToolTip.h"
#include "core/ActualPlan.h"
#include "core/ActualPlanPtr.h"
#include "core/PlanItem.h"
#include "core/PlanSchemaRow.h"
#include "core/VagtType.h"
#include "dragdrop/PlanItemRep.h"

#include "graphics/DutyModeManager.h"
#include "platform/mfc/CDC.h"
#include "platform/win/ControlStyles.h"
#include "platform/win/Input.h"
#include "platform/win/SimulatedInput.h"
#include "platform/win/WinMessages.h"
#include "platform/win/Window.h"
#include "platform/win/WindowTable.h"
#include "views/DCSetup.h"
#include "views/MappedWindowDC.h"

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

    Click(D::NewId);
    TypeTitle("Late");
    for (auto [id, text] : {std::pair{D::FromId, "14:00"}, {D::ToId, "22:00"}, {D::BreakId, "00:30"}})
        time_field::Type(Window()->GetSafeHwnd(), id, text);
    RunPendingMessages();
    Click(D::SubmitId);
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
    SimulateMouse(Duties()->m_hWnd, WM_MOUSEMOVE, day);
    SimulateMouse(Duties()->m_hWnd, WM_LBUTTONDOWN, day);
    SimulateMouse(Duties()->m_hWnd, WM_LBUTTONUP, day);
    RunPendingMessages();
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
} // namespace
