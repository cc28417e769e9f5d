#include "../DutyViewFixture.h"

#include "catalogues/duties/DeselectVagtTypeEvent.h"
#include "catalogues/duties/SelectVagtTypeEvent.h"
#include "core/events/EventBus.h"
#include "dragdrop/PlanItemRep.h"
#include "interaction/stamping/ProtocolSubscriber.h"
#include "interaction/stamping/StampProtocol.h"
#include "interaction/stamping/StampRecord.h"
#include "interaction/stamping/StampTarget.h"
#include "interaction/stamping/StampTargetRegistry.h"
#include "interaction/stamping/StamperInput.h"
#include "interaction/tooltips/ToolTipTimerRegistry.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/Window.h"
#include "views/planview/VagtStamperModeEvent.h"
#include "views/planview/VagtStamperScenario.h"
#include "views/planview/VagtStamperSource.h"
#include "views/planview/VagtStamperState.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
// The duty type catalogue's side of stamping: it follows every stamper's protocol and counts
// what it is told.
class Catalogue : public EventSubscriber, public ProtocolSubscriber
{
public:
    Catalogue()
    {
        AddEntry(new TypedOnEventEntry<Catalogue, VagtStamperModeEvent>(this, &Catalogue::OnMode));
    }
    void OnMode(VagtStamperModeEvent* event)
    {
        selected = event->GetVagtType();
        event->GetProtocol()->Register(this);
    }
    void ProtocolStarted() override { ++started; }
    void ProtocolEnded() override { ++ended; }

    VagtStamperSource source;
    VagtType* selected = nullptr;
    int started = 0;
    int ended = 0;
};

class DutyStampingTest : public DutyViewFixture
{
protected:
    // A new stamper puts the cursor where it is, which queues a move there; the cursor starts off
    // the view so that an earlier test's last point stamps nothing and enters no target.
    void SetUp() override
    {
        DutyViewFixture::SetUp();
        RECT shown{};
        GetWindowRect(view.m_hWnd, &shown);
        SetCursorPos(static_cast<int>(shown.right) + 40, static_cast<int>(shown.bottom) + 40);
        RunPendingMessages();
    }
    void TearDown() override
    {
        PublishEvent(new DeselectVagtTypeEvent);
        DutyViewFixture::TearDown();
    }
    // A press and release at the point, with the mouse moved there first, as a person clicks.
    static void Click(DutyView& shown, POINT point)
    {
        SimulateMouse(shown.m_hWnd, WM_MOUSEMOVE, point);
        SimulateMouse(shown.m_hWnd, WM_LBUTTONDOWN, point);
        SimulateMouse(shown.m_hWnd, WM_LBUTTONUP, point);
        RunPendingMessages();
    }
    static void MoveTo(DutyView& shown, POINT point)
    {
        SimulateMouse(shown.m_hWnd, WM_MOUSEMOVE, point);
        RunPendingMessages();
    }
    template <class TimeT> static std::vector<Range<TimeT>> Duties(Plan<TimeT>& shown, Resource* resource)
    {
        std::vector<Range<TimeT>> periods;
        for (const auto& entry : *shown.GetDutySchema().FindRow(resource))
            periods.push_back(entry.second->GetPeriod());
        return periods;
    }
    // The stamp cursor shown, by its resource number; 0 for any other.
    static int StamperCursor(DutyView& shown)
    {
        StamperInput& input = shown.GetStamper()->GetInput();
        const HCURSOR cursor = GetCursor();
        if (cursor == input.GetStampCursor()) return 206;
        if (cursor == input.GetRefusedCursor()) return 207;
        if (cursor == input.GetHeldCursor()) return 208;
        return 0;
    }

    VagtType late{
        2, 2, Range<TimeSpan>(TimeSpan(0, 14, 0, 0), TimeSpan(0, 22, 0, 0)), TimeSpan(0, 8, 0, 0), "Late", 0};
    Catalogue catalogue;
};

TEST_F(DutyStampingTest, StampingADutyTypeOnAnEmployeeAndDayCreatesOneUndoableDuty)
{
    PublishEvent(new SelectVagtTypeEvent(&early, &catalogue.source));
    ASSERT_NE(view.GetStamper(), nullptr);
    EXPECT_EQ(StamperCursor(view), 206);
    for (int cursor : {206, 207, 208})
        EXPECT_NE(LoadCursor(GetModuleHandle(nullptr), MAKEINTRESOURCE(cursor)), nullptr) << cursor;

    Click(view, view.At(0, 2));
    const std::vector<Range<Time>> stamped{Range<Time>(Day(3, 6), Day(3, 14))};
    EXPECT_EQ(Duties(plan, annaPlan), stamped);
    EXPECT_TRUE(Duties(plan, boPlan).empty());
    EXPECT_EQ(Bars(view, annaPlan), 1);
    EXPECT_EQ(StamperCursor(view), 206);

    // The same day again: no room for a second duty there, and the cursor says so once the mouse
    // moves within the view (a press leaves the target; the next move enters it again).
    MoveTo(view, view.At(0, 2, 8));
    EXPECT_EQ(StamperCursor(view), 206);
    MoveTo(view, view.At(0, 2, 9));
    EXPECT_EQ(StamperCursor(view), 207);
    Click(view, view.At(0, 2, 12));
    EXPECT_EQ(Duties(plan, annaPlan), stamped);

    GetUndoRegistry().Undo(&plan);
    EXPECT_TRUE(Duties(plan, annaPlan).empty());
    EXPECT_EQ(Bars(view, annaPlan), 0);
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
    GetUndoRegistry().Redo(&plan);
    EXPECT_EQ(Duties(plan, annaPlan), stamped);
    EXPECT_EQ(Bars(view, annaPlan), 1);
}

// The view hands the release to the stamper: the stamped cursor shows while the button is held
// and the stamp cursor comes back at the release.
TEST_F(DutyStampingTest, TheReleaseOfAStampBringsBackTheStampCursor)
{
    PublishEvent(new SelectVagtTypeEvent(&early, &catalogue.source));
    ASSERT_NE(view.GetStamper(), nullptr);
    const POINT point = view.At(0, 2);
    SimulateMouse(view.m_hWnd, WM_MOUSEMOVE, point);
    SimulateMouse(view.m_hWnd, WM_LBUTTONDOWN, point);
    RunPendingMessages();
    EXPECT_EQ(Bars(view, annaPlan), 1);
    EXPECT_EQ(StamperCursor(view), 208);
    EXPECT_EQ(view.GetStamper()->GetInput().IsPressed(), 1);
    SimulateMouse(view.m_hWnd, WM_LBUTTONUP, point);
    RunPendingMessages();
    EXPECT_EQ(StamperCursor(view), 206);
    EXPECT_EQ(view.GetStamper()->GetInput().IsPressed(), 0);
}

// The headers and the area below the rows are the grid's own: the view's target refuses them,
// and a press there stamps nothing. A day outside the plan refuses too. The mode stays on.
TEST_F(DutyStampingTest, PressesWhereNoDutyCanGoStampNothing)
{
    PublishEvent(new SelectVagtTypeEvent(&early, &catalogue.source));
    RECT cells{};
    view.GetCellAreaRect(cells);
    const StampRecord record{PlanItemRep::dutyTypeKind, &early};
    const POINT header{cells.left + 40, 3};
    const POINT belowRows{cells.left + 40, cells.top + 150};
    const POINT rowHeaders{cells.left - 20, view.At(0, 0).y};
    for (POINT point : {header, belowRows, rowHeaders}) {
        EXPECT_EQ(
            view.GetStampTarget().CanStamp(record, static_cast<int>(point.x), static_cast<int>(point.y)), 0)
            << point.x << " " << point.y;
        Click(view, point);
    }
    view.SetFirstColumn(20);
    MoveTo(view, view.At(0, 29));
    MoveTo(view, view.At(0, 29, 8));
    EXPECT_EQ(StamperCursor(view), 207);
    Click(view, view.At(0, 29, 8));
    EXPECT_TRUE(Duties(plan, annaPlan).empty());
    EXPECT_TRUE(Duties(plan, boPlan).empty());
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
    EXPECT_NE(view.GetStamper(), nullptr);
}

TEST_F(DutyStampingTest, ADutyTemplateWindowStampsTemplateDuties)
{
    PublishEvent(new SelectVagtTypeEvent(&late, &catalogue.source));
    Click(templateView, templateView.At(1, 4));
    EXPECT_EQ(Duties(dutyTemplate, boTemplate),
              (std::vector<Range<TimeSpan>>{Range<TimeSpan>(TimeSpan(4, 14, 0, 0), TimeSpan(4, 22, 0, 0))}));
    EXPECT_TRUE(Duties(plan, boPlan).empty());
    EXPECT_EQ(Bars(templateView, boTemplate), 1);
    EXPECT_TRUE(GetUndoRegistry().CanUndo(&dutyTemplate));
}

// Every duty view stamps with a state of its own in the catalogue's source; the catalogue follows
// each protocol until the stamping ends.
TEST_F(DutyStampingTest, EveryDutyViewStampsUntilTheCatalogueDeselects)
{
    PublishEvent(new SelectVagtTypeEvent(&early, &catalogue.source));
    EXPECT_EQ(catalogue.selected, &early);
    EXPECT_EQ(catalogue.started, 2);
    ASSERT_EQ(catalogue.source.GetClients().size(), 2u);
    for (DutyView* shown : {&view, &templateView}) {
        auto* stamper = dynamic_cast<VagtStamperScenario*>(shown->GetStamper());
        ASSERT_NE(stamper, nullptr);
        EXPECT_EQ(stamper->GetState()->GetStamper(), stamper);
        EXPECT_EQ(stamper->GetState()->GetVagtType(), &early);
    }
    PublishEvent(new DeselectVagtTypeEvent);
    EXPECT_EQ(view.GetStamper(), nullptr);
    EXPECT_EQ(templateView.GetStamper(), nullptr);
    EXPECT_EQ(catalogue.ended, 2);
    EXPECT_TRUE(catalogue.source.GetClients().empty());
    EXPECT_TRUE(catalogue.GetProtocols().empty());
}

// A second selection without a deselection in between: the running stamper ends and goes first,
// so the view's hover tooltip stays away while the new one stamps and comes back after it.
TEST_F(DutyStampingTest, ANewStamperReplacesTheRunningOneAfterItEnded)
{
    ToolTipTimerRegistry& tooltips = ToolTipTimerRegistry::Instance();
    ASSERT_EQ(tooltips.CountEntries(view.m_hWnd), 1);
    PublishEvent(new SelectVagtTypeEvent(&early, &catalogue.source));
    EXPECT_EQ(tooltips.CountEntries(view.m_hWnd), 0);
    PublishEvent(new SelectVagtTypeEvent(&late, &catalogue.source));
    EXPECT_EQ(catalogue.ended, 2);
    EXPECT_EQ(catalogue.started, 4);
    ASSERT_EQ(catalogue.source.GetClients().size(), 2u);
    for (auto* client : catalogue.source.GetClients())
        EXPECT_EQ(static_cast<VagtStamperState*>(client)->GetVagtType(), &late);
    EXPECT_EQ(tooltips.CountEntries(view.m_hWnd), 0);
    EXPECT_EQ(tooltips.CountEntries(templateView.m_hWnd), 0);

    Click(view, view.At(1, 6));
    EXPECT_EQ(Duties(plan, boPlan), (std::vector<Range<Time>>{Range<Time>(Day(7, 14), Day(7, 22))}));

    PublishEvent(new DeselectVagtTypeEvent);
    EXPECT_EQ(tooltips.CountEntries(view.m_hWnd), 1);
    EXPECT_EQ(tooltips.CountEntries(templateView.m_hWnd), 1);
}

// Escape reaches the key clients of every view, so every duty view ends its stamping; the
// catalogue is told each time.
TEST_F(DutyStampingTest, EscapeEndsStamping)
{
    PublishEvent(new SelectVagtTypeEvent(&early, &catalogue.source));
    SimulateKey(view.m_hWnd, VK_ESCAPE, true);
    SimulateKey(view.m_hWnd, VK_ESCAPE, false);
    RunPendingMessages();
    EXPECT_EQ(view.GetStamper(), nullptr);
    EXPECT_EQ(templateView.GetStamper(), nullptr);
    EXPECT_EQ(catalogue.ended, 2);
    EXPECT_TRUE(catalogue.source.GetClients().empty());
}

// The catalogue goes first: the stampers keep stamping their duty type, and ending them later
// touches no state.
TEST_F(DutyStampingTest, StampersOutliveTheCatalogue)
{
    auto gone = std::make_unique<Catalogue>();
    PublishEvent(new SelectVagtTypeEvent(&early, &gone->source));
    gone.reset();
    auto* stamper = dynamic_cast<VagtStamperScenario*>(view.GetStamper());
    ASSERT_NE(stamper, nullptr);
    EXPECT_EQ(stamper->GetState(), nullptr);
    Click(view, view.At(0, 9));
    EXPECT_EQ(Duties(plan, annaPlan), (std::vector<Range<Time>>{Range<Time>(Day(10, 6), Day(10, 14))}));
    PublishEvent(new DeselectVagtTypeEvent);
    EXPECT_EQ(view.GetStamper(), nullptr);
}

// Detached views drop their stampers without ending them: the states stay with the source, which
// deletes them when it goes.
TEST_F(DutyStampingTest, ADetachedViewLeavesItsStateToTheSource)
{
    PublishEvent(new SelectVagtTypeEvent(&early, &catalogue.source));
    view.DetachPlan();
    EXPECT_EQ(view.GetStamper(), nullptr);
    ASSERT_EQ(catalogue.source.GetClients().size(), 2u);
    EXPECT_EQ(static_cast<VagtStamperState*>(catalogue.source.GetClients().front())->GetStamper(), nullptr);
    view.AttachPlan();
}

// A stamp target that notes, when the stamp leaves it, what the end of stamping had done by then.
class LeaveProbe : public StampTarget
{
public:
    std::function<void()> onLeave;
    int leaves = 0;
    void Leave(CWnd*) override
    {
        ++leaves;
        if (onLeave) onLeave();
    }
};

// Ending stamping with the cursor over a stamp target tells that target first: the tooltips are
// still held back and the catalogue has not heard of the end yet.
TEST_F(DutyStampingTest, EndingStampingTellsTheTargetUnderTheCursorFirst)
{
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "", WS_VISIBLE, 960, 30, 120, 120, nullptr, nullptr));
    LeaveProbe probe;
    StampTargetRegistry::Instance().Register(&probe, &other);
    ToolTipTimerRegistry& tooltips = ToolTipTimerRegistry::Instance();
    PublishEvent(new SelectVagtTypeEvent(&early, &catalogue.source));
    ASSERT_NE(view.GetStamper(), nullptr);
    RECT over{};
    other.GetWindowRect(&over);
    SetCursorPos(over.left + 60, over.top + 60);
    view.GetStamper()->OnMouseMove(0, 0, 0);
    int endedAtLeave = -1;
    int tooltipsAtLeave = -1;
    probe.onLeave = [&] {
        if (endedAtLeave >= 0) return;
        endedAtLeave = catalogue.ended;
        tooltipsAtLeave = tooltips.CountEntries(view.m_hWnd);
    };
    PublishEvent(new DeselectVagtTypeEvent);
    EXPECT_GE(probe.leaves, 1);
    EXPECT_EQ(0, endedAtLeave);
    EXPECT_EQ(0, tooltipsAtLeave);
    EXPECT_EQ(2, catalogue.ended);
    EXPECT_EQ(1, tooltips.CountEntries(view.m_hWnd));
    StampTargetRegistry::Instance().Unregister(&probe);
}
} // namespace
