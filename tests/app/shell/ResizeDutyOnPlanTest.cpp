#include "PlanPanesFixture.h"

#include "app/ResolutionManager.h"
#include "app/settings/Options.h"
#include "app/shell/CommandIds.h"
#include "core/framework/CommandStack.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "dragdrop/PlanItemRep.h"
#include "interaction/bars/ResizeScenarioBase.h"
#include "interaction/bars/SimpleResizeScenarioProtocol.h"
#include "platform/mfc/CDC.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The stored plan opened again at one day a column of 125 pixels (11.52 minutes a pixel), with a time slice
// of 15 minutes: on the plan's first day the first employee's duty lies from 10 to 18, open, its row expanded
// to its pieces.
class ResizeDutyOnPlanTest : public PlanPanesTest
{
protected:
    void SetUp() override
    {
        PlanPanesTest::SetUp();
        ResolutionManager& resolutions = ResolutionManager::Instance();
        previous_ = resolutions.GetCurrent();
        resolutions.SetResolution(resolutions.GetResolutions().front());
        GetOptions().SetTimeSlice(15);
        StoreAndReopenPlan(10, 18);
        // Day columns of 125 pixels, whatever width an earlier test left in the settings.
        previousWidth_ = Duties()->GetColumnWidth();
        Duties()->SetColumnWidth(125);
        duty = GetActualPlan()->GetDutySchema().Front()->begin()->second.get();
        reinterpret_cast<PlanItemRep*>(Duties()->GetRowData(Row()))->ToggleCollapsed();
        RunPendingMessages();
    }
    void TearDown() override
    {
        ResetKeyStates();
        ResolutionManager::Instance().SetResolution(previous_);
        Duties()->SetColumnWidth(previousWidth_);
        PlanPanesTest::TearDown();
    }

    int Row()
    {
        RECT cells{};
        Duties()->GetCellAreaRect(cells);
        POINT point{cells.left + 2, cells.top + 2};
        return Duties()->ClientToRow(point);
    }
    // The client point of the duty row's first band at the time on the duty's day, and the time a
    // client x there stands for.
    POINT ClientAt(const Time& t)
    {
        POINT point{t.ToMinutes(), 25};
        {
            MappedWindowDC dc(Duties()->CreateItemDCSetup(Row()), Duties()->GetWindow());
            dc->LPtoDP(&point);
        }
        EXPECT_TRUE(Duties()->RowToClient(Row(), point));
        return point;
    }
    int MinutesAt(int clientX)
    {
        POINT origin{0, 0};
        Duties()->RowToClient(Row(), origin);
        POINT point{clientX - origin.x, 0};
        MappedWindowDC dc(Duties()->CreateItemDCSetup(Row()), Duties()->GetWindow());
        dc->DPtoLP(&point);
        return point.x;
    }
    void Mouse(UINT message, POINT point)
    {
        SimulateMouse(Duties()->m_hWnd, message, point, true);
        RunPendingMessages();
    }
    SimpleResizeScenarioProtocol* Resize()
    {
        return dynamic_cast<SimpleResizeScenarioProtocol*>(Duties()->GetScenarioHandler().GetScenario());
    }
    std::size_t Steps() { return GetUndoRegistry().Lookup(GetActualPlan())->DoneCount(); }

    PlanItem<Resource, Task, Time>* duty = nullptr;

private:
    Resolution* previous_ = nullptr;
    int previousWidth_ = 0;
};
} // namespace

// Shift and the end edge of the duty dragged later by a distance that is no slice multiple: the box
// shows the end, the length and the offset rounded to 15 minutes while the mouse moves, and the
// release gives the duty that end as one undo step.
TEST_F(ResizeDutyOnPlanTest, TheEndEdgeSnapsToTheTimeSliceWithItsText)
{
    const Time day = Date(2024, 3, 4);
    ASSERT_EQ(Range<Time>(Date(2024, 3, 4, 10), Date(2024, 3, 4, 18)), duty->GetPeriod());
    const POINT edge{ClientAt(Date(2024, 3, 4, 18)).x - 2, ClientAt(Date(2024, 3, 4, 18)).y};
    // The first pixel past 50 minutes of travel: rounded to 60 minutes.
    int pixels = 1;
    while (MinutesAt(edge.x + pixels) - MinutesAt(edge.x) < 50)
        ++pixels;
    const int travel = MinutesAt(edge.x + pixels) - MinutesAt(edge.x);
    ASSERT_LT(travel, 65) << "a pixel is less than a slice at this resolution";
    ASSERT_NE(0, travel % 15);
    const std::size_t before = Steps();

    Mouse(WM_LBUTTONDOWN, edge);
    Mouse(WM_MOUSEMOVE, POINT{edge.x + pixels, edge.y});
    ASSERT_NE(nullptr, Resize());
    EXPECT_EQ(ResizeScenarioBase::kEndEdge, Resize()->GetInner()->GetEdge());
    EXPECT_EQ("End: 19:00  Duration: 09:00  Moved: 1:00", Resize()->GetInfoBox().GetText());
    Mouse(WM_LBUTTONUP, POINT{edge.x + pixels, edge.y});
    EXPECT_EQ(nullptr, Resize());
    EXPECT_EQ(Range<Time>(Date(2024, 3, 4, 10), Date(2024, 3, 4, 19)), duty->GetPeriod());
    EXPECT_EQ(before + 1, Steps());

    frame->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    RunPendingMessages();
    EXPECT_EQ(Range<Time>(day.Plus(TimeSpan(0, 10, 0, 0)), day.Plus(TimeSpan(0, 18, 0, 0))),
              duty->GetPeriod());
}

// Escape in the middle of the drag leaves the duty as it was and nothing to undo.
TEST_F(ResizeDutyOnPlanTest, EscapeCancelsTheDrag)
{
    const std::size_t before = Steps();
    const POINT edge{ClientAt(Date(2024, 3, 4, 18)).x - 2, ClientAt(Date(2024, 3, 4, 18)).y};
    Mouse(WM_LBUTTONDOWN, edge);
    Mouse(WM_MOUSEMOVE, POINT{edge.x + 6, edge.y});
    ASSERT_NE(nullptr, Resize());
    SimulateKey(Duties()->m_hWnd, VK_ESCAPE, true);
    RunPendingMessages();
    SimulateKey(Duties()->m_hWnd, VK_ESCAPE, false);
    Mouse(WM_LBUTTONUP, POINT{edge.x + 6, edge.y});
    EXPECT_EQ(nullptr, Resize());
    EXPECT_EQ(Range<Time>(Date(2024, 3, 4, 10), Date(2024, 3, 4, 18)), duty->GetPeriod());
    EXPECT_EQ(before, Steps());
}
