#include "../DutyViewFixture.h"

#include "controls/CursorToolTip.h"
#include "core/catalogues/TaskType.h"
#include "core/plan/Task.h"
#include "dragdrop/PlanItemRep.h"
#include "interaction/stamping/StampRecord.h"
#include "platform/win/windows/Window.h"
#include "views/planview/PlanViewOnToolTipTimeOut.h"
#include "views/planview/VagtStamperScenario.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
class DutyToolTipTest : public DutyViewFixture
{
protected:
    void TearDown() override
    {
        HideCursorToolTip();
        DutyViewFixture::TearDown();
    }
    static POINT Screen(DutyView& shown, POINT client)
    {
        ClientToScreen(shown.m_hWnd, &client);
        return client;
    }
};

// The resting cursor's tooltip is the text of the piece under it, 12 pixels right and above: an
// open piece shows the period its requirement spans, an assigned one the work team above its own
// period. Empty cells have none.
TEST_F(DutyToolTipTest, PiecesShowTheirPeriodsAndEmptyCellsShowNothing)
{
    auto* item = AddItem(0, Range<Time>(Day(3, 8), Day(3, 16)));
    auto* duty = AddDuty(plan, annaPlan, Range<Time>(Day(3, 6), Day(3, 14)));
    model_fixture::Pair(*item->GetRequirements().At(0), *duty->GetRequirements().At(0),
                        Range<Time>(Day(3, 10), Day(3, 12)));
    const std::string assigned = std::string(team->GetTitle()) + "\n10:00 - 12:00";
    AddDuty(dutyTemplate, boTemplate, Range<TimeSpan>(TimeSpan(1, 22, 0, 0), TimeSpan(2, 6, 0, 0)));
    for (DutyView* shown : {&view, &templateView}) {
        shown->Refresh();
        RunPendingMessages();
    }
    struct Case {
        DutyView* shown;
        POINT at;
        int found;
        const char* text;
    };
    const Case cases[] = {
        {&view, view.At(0, 2, 9), 1, "06:00 - 14:00"},
        {&view, view.At(0, 2, 14), 1, assigned.c_str()},
        {&templateView, templateView.At(1, 1, 28), 1, "22:00 - 06:00"},
        {&view, view.At(0, 5, 12), 0, ""},
        {&view, view.At(1, 2, 12), 0, ""},
    };
    for (const Case& c : cases) {
        PlanViewOnToolTipTimeOut client(c.shown->GetPicture());
        POINT point = c.at;
        EXPECT_EQ(client.FindToolTip(&point), c.found) << c.text;
        EXPECT_EQ(client.GetOffset().x, 12);
        EXPECT_EQ(client.GetOffset().y, -12);
        if (c.found) {
            EXPECT_EQ(std::string(client.GetText()), c.text);
        }
        EXPECT_EQ(client.TakeFactory(), nullptr);
    }
}

// The stamp tooltip goes once the cursor leaves the view or rests on no row.
TEST_F(DutyToolTipTest, TheStampTooltipEndsOffTheViewsRows)
{
    RECT cells{};
    view.GetCellAreaRect(cells);
    PlanViewToolTipTimeOut& timeOut = view.GetStampTarget().GetToolTipTimeOut();
    const struct {
        POINT screen;
        int ends;
    } cases[] = {
        {Screen(view, view.At(0, 3)), 0},
        {Screen(view, view.At(1, 0)), 0},
        {Screen(view, POINT{cells.left + 40, 3}), 1},
        {Screen(view, POINT{cells.left + 40, cells.top + 150}), 1},
        {Screen(templateView, templateView.At(0, 3)), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(timeOut.TimeOut(view.m_hWnd, static_cast<int>(c.screen.x), static_cast<int>(c.screen.y)),
                  c.ends)
            << c.screen.x << " " << c.screen.y;
}

// While stamping, the cursor tooltip starts again each time the cursor reaches another row, and
// only then; leaving the view ends it.
TEST_F(DutyToolTipTest, StampingRestartsTheCursorTooltipOnlyOnAnotherRow)
{
    const StampRecord record{PlanItemRep::dutyTypeKind, &early};
    PlanViewStampTarget& target = view.GetStampTarget();
    CursorToolTip& tooltip = CursorToolTip::Instance();
    const POINT first = view.At(0, 2);
    EXPECT_EQ(target.CanStamp(record, static_cast<int>(first.x), static_cast<int>(first.y)), 1);
    EXPECT_NE(tooltip.GetTimer(), 0u);
    ShowCursorToolTipAt(Screen(view, first), "Early on Anna", 0);
    ASSERT_TRUE(tooltip.IsShown());

    const POINT sameRow = view.At(0, 6);
    target.CanStamp(record, static_cast<int>(sameRow.x), static_cast<int>(sameRow.y));
    EXPECT_TRUE(tooltip.IsShown());

    const POINT nextRow = view.At(1, 6);
    target.CanStamp(record, static_cast<int>(nextRow.x), static_cast<int>(nextRow.y));
    // The new row's drop rule shows the duty type's title in the restarted tooltip.
    EXPECT_TRUE(tooltip.IsShown());
    EXPECT_NE(tooltip.GetTimer(), 0u);

    target.Leave(&view);
    EXPECT_EQ(tooltip.GetTimer(), 0u);
}

// Back on the row it left, or after its time-out ended it, the tooltip that the row's rule shows is
// armed again: a click that stamps there and a jump of the pointer off the view must not leave it.
TEST_F(DutyToolTipTest, TheStampTooltipIsArmedAgainOnTheRowItLeft)
{
    const StampRecord record{PlanItemRep::dutyTypeKind, &early};
    PlanViewStampTarget& target = view.GetStampTarget();
    CursorToolTip& tooltip = CursorToolTip::Instance();
    const POINT onRow = view.At(0, 2);
    const POINT off = Screen(templateView, templateView.At(0, 3));
    for (const char* end : {"left", "timed out"}) {
        target.CanStamp(record, static_cast<int>(onRow.x), static_cast<int>(onRow.y));
        ASSERT_NE(tooltip.GetTimer(), 0u) << end;
        if (std::string(end) == "left") {
            target.Leave(&view);
        } else {
            ASSERT_EQ(target.GetToolTipTimeOut().TimeOut(view.m_hWnd, static_cast<int>(off.x),
                                                         static_cast<int>(off.y)),
                      1);
            HideCursorToolTip();
        }
        target.CanStamp(record, static_cast<int>(onRow.x), static_cast<int>(onRow.y));
        EXPECT_NE(tooltip.GetTimer(), 0u) << end;
        target.Leave(&view);
    }
}
} // namespace
