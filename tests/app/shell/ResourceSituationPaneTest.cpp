#include "../MarkDirty.h"
#include "PlanPanesFixture.h"
#include "UseResolution.h"

#include "allocation/ui/ResourceSituationGraphic.h"
#include "allocation/ui/ResourceSituationView.h"
#include "app/Resolution.h"
#include "app/shell/AppResources.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Task.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WindowRecord.h"
#include "platform/win/windows/WindowTable.h"

#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// The stored plan of the main window by day, with four more painters' jobs on Friday 8: Monday to
// Wednesday each offer one person more than asked, Friday lacks four.
class ResourceSituationPaneTest : public PlanPanesTest
{
protected:
    void TearDown() override
    {
        PlanPanesTest::TearDown();
        UseResolution(previousDays_);
    }
    void StoreShortFriday()
    {
        previousDays_ = CurrentResolutionDays();
        ChooseResolution(1);
        StoreAndReopenPlan();
        ActualPlan& plan = *GetActualPlan();
        auto* painters = plan.GetActivitySchema().Front();
        for (int hour : {6, 10, 14, 18}) {
            const Range<Time> hours(Date(2024, 3, 8, hour), Date(2024, 3, 8, hour + 3));
            painters->Insert(hours.From(), new PlanItem<Task, Resource, Time>(
                                               painters, hours, painters->GetItem()->GetTypeEntries()));
        }
        MarkEverything(plan);
        ASSERT_TRUE(SaveOpenPlan());
        ClosePlan();
        OpenTestPlan();
    }
    // Picks the resolution in the tool bar's box.
    void ChooseResolution(int days)
    {
        CComboBox& box = frame->m_wndResolution;
        for (int i = 0; i < box.GetCount(); ++i)
            if (static_cast<Resolution*>(box.GetItemDataPtr(i))->GetDays() == days) box.SetCurSel(i);
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_RESOLUTION_COMBO, CBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(box.m_hWnd));
        ASSERT_EQ(CurrentResolutionDays(), days);
    }
    ResourceSituationView* Situation() const
    {
        return dynamic_cast<ResourceSituationView*>(frame->m_wndSplitter.GetPane(2, 0));
    }
    // The first days' cells, red ones marked with a "!".
    std::vector<std::string> FirstCells(std::size_t count)
    {
        std::vector<std::string> texts;
        ResourceSituationView* pane = Situation();
        const HDC dc = GetDC(pane->m_hWnd);
        for (Graphic* child : pane->GetChart()->GetPicture().GetChildren()) {
            if (texts.size() == count) break;
            auto& text = static_cast<ResourceSituationGraphic*>(child)->GetTextGraphic();
            texts.push_back(text.GetText(dc) + (text.GetTextColour() == RGB(255, 0, 0) ? "!" : ""));
        }
        ReleaseDC(pane->m_hWnd, dc);
        return texts;
    }

private:
    int previousDays_ = 7;
};

TEST_F(ResourceSituationPaneTest, TheMainWindowsBottomPaneShowsTheOpenPlansSituation)
{
    ASSERT_NE(Situation(), nullptr);
    EXPECT_EQ(Situation()->GetChart(), nullptr);
    StoreShortFriday();
    ASSERT_NE(Situation()->GetChart(), nullptr);
    // Its columns are linked with the plan panes'.
    EXPECT_EQ(Situation()->GetColumnCount(), Activities()->GetColumnCount());
    EXPECT_EQ(Situation()->GetColumnWidth(), Activities()->GetColumnWidth());
    EXPECT_EQ(FirstCells(5),
              (std::vector<std::string>{"1 / 2 / 1", "1 / 2 / 1", "1 / 2 / 1", "0 / 0 / 0", "4 / 0 / 4!"}));

    const char* file = std::getenv("ORIBAST_SITUATION_SCREENSHOT");
    if (!file) return;
    frame->MoveWindow(0, 0, 1180, 760);
    frame->m_wndSplitter.SetRowInfo(0, 220, 0);
    frame->m_wndSplitter.SetRowInfo(1, 150, 0);
    frame->m_wndSplitter.RecalcLayout();
    RunPendingMessages();
    ActivityPlanView::SyncGridRefreshGroup();
    app.OnIdle(0);
    for (CWnd* pane :
         {static_cast<CWnd*>(Activities()), static_cast<CWnd*>(Duties()), static_cast<CWnd*>(Situation())}) {
        pane->InvalidateRect(nullptr, TRUE);
        pane->UpdateWindow();
    }
    RunPendingMessages();
    QWidget* widget = WindowTable::Instance().Find(frame->m_hWnd)->widget;
    EXPECT_TRUE(widget->grab().toImage().save(file));
}
} // namespace
