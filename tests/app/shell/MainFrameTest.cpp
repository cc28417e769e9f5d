/*
 * Drives the main frame from outside, through window messages, profile entries and posted work,
 * and reads the result back from its panes, bars and stored settings. Each test starts with the
 * frame open and no plan; those that need one call OpenTestPlan. Much of the behaviour is
 * deferred, so a test usually acts, runs the pending messages and only then checks. Tests of
 * restarting close and reopen the frame within one run and must forget the restored placement in
 * between.
 */
#include "DialogScript.h"
#include "MainFrameFixture.h"

#include "allocation/ui/ResourceSituationView.h"
#include "app/RegisteredMessages.h"
#include "app/ResolutionManager.h"
#include "app/settings/Options.h"
#include "core/events/EventBus.h"
#include "core/events/EventSubscriber.h"
#include "core/events/PlanOpenedEvent.h"
#include "core/events/StatusBarFeedBackEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/Command.h"
#include "core/framework/StatusProgress.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "dialogs/WelcomeDialog.h"
#include "platform/mfc/CProgressCtrl.h"
#include "platform/win/base/Profile.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "views/planview/ActivityPlanView.h"
#include "views/planview/DutyPlanView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Counts opened plans from its construction on, so it has to exist before the plan is opened.
class OpenedLog : public EventSubscriber
{
public:
    OpenedLog() { AddEntry(new TypedOnEventEntry<OpenedLog, PlanOpenedEvent>(this, &OpenedLog::On)); }
    void On(PlanOpenedEvent*) { ++count; }
    int count = 0;
};

// Counts its runs and its end.
class CountingCommand : public Command
{
public:
    CountingCommand(int& runs, int& ends) : Command(0), runs_(runs), ends_(ends) {}
    ~CountingCommand() override { ++ends_; }
    int Do() override { return ++runs_; }

private:
    // References to the test's own counters, which can still be read after the command has been
    // deleted.
    int& runs_;
    int& ends_;
};

class CountedEvent : public Event
{
public:
    explicit CountedEvent(int& ends) : ends_(ends) {}
    ~CountedEvent() override { ++ends_; }

private:
    int& ends_;
};

// The current height of a splitter row; GetRowInfo also hands out the minimum, which is dropped
// here.
int RowHeight(const CSplitterWnd& splitter, int row)
{
    int current = 0, minimum = 0;
    splitter.GetRowInfo(row, current, minimum);
    return current;
}
} // namespace

TEST_F(MainFrameTest, FirstStartIsMaximisedWithThePanesHiddenUntilAPlanOpens)
{
    // No placement stored yet: maximised (on the X server, run-program.sh sees it fill the screen).
    EXPECT_TRUE(frame->IsZoomed());
    EXPECT_EQ(frame->GetWindowText(), "Tessivane' Oribast - For everyday use");
    EXPECT_FALSE(frame->m_wndSplitter.IsWindowVisible());
    EXPECT_NE(dynamic_cast<ActivityPlanView*>(frame->m_wndSplitter.GetPane(0, 0)), nullptr);
    EXPECT_NE(dynamic_cast<DutyPlanView*>(frame->m_wndSplitter.GetPane(1, 0)), nullptr);
    EXPECT_NE(dynamic_cast<ResourceSituationView*>(frame->m_wndSplitter.GetPane(2, 0)), nullptr);
    EXPECT_EQ(frame->m_wndToolBar.GetCount(), 18);
    // The id under which the resolution box sends its notification in the resolution test below.
    EXPECT_EQ(frame->m_wndToolBar.GetItemID(9), 2077u);

    // A window tall enough for both stored pane heights.
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    OpenedLog log;
    OpenTestPlan();
    EXPECT_TRUE(frame->m_wndSplitter.IsWindowVisible());
    EXPECT_EQ(RowHeight(frame->m_wndSplitter, 0), 400);
    EXPECT_EQ(RowHeight(frame->m_wndSplitter, 1), 300);
    // Published once the opening round is back at the message loop.
    EXPECT_EQ(log.count, 1);

    ClosePlan();
    EXPECT_FALSE(frame->m_wndSplitter.IsWindowVisible());
}

// Each round seeds the profile, opens the frame, shows it in one state, closes it and opens it
// again. A maximised or normal frame overwrites the seeded placement, while a minimised one leaves
// it alone, so the start after that is maximised as seeded.
TEST_F(MainFrameTest, ClosingKeepsPlacementAndPaneHeightsForTheNextStart)
{
    struct Case {
        const char* name;
        int show;
        bool writes;
        // Also selects the leading field expected in the stored text: 2 after a maximised end, 0
        // after a normal one.
        bool zoomedAfter;
    };
    const Case cases[] = {
        {"maximised", SW_SHOWMAXIMIZED, true, true},
        {"normal", SW_SHOWNORMAL, true, false},
        {"minimised", SW_SHOWMINIMIZED, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame of SetUp or of the round before has to go first: closing it after the seeding
        // could overwrite the seeded entries.
        CloseFrame();
        // The second field, 3, is SW_SHOWMAXIMIZED; the last four are the left, top, right and
        // bottom of the normal rectangle.
        WriteProfileString("WindowPlacement", "MainWindow", "0,3,0,0,0,0,40,30,940,730");
        WriteProfileString("Placement", "FirstSplitter", "250");
        MainFrame::ForgetPlacementRestored();
        OpenFrame();
        EXPECT_TRUE(frame->IsZoomed());
        frame->ShowWindow(c.show);
        RunPendingMessages();
        CloseFrame();
        const std::string stored = GetProfileString("WindowPlacement", "MainWindow", "");
        if (c.writes) {
            EXPECT_EQ(stored.rfind(c.zoomedAfter ? "2," : "0,", 0), 0u) << stored;
            // The offscreen platform keeps no normal rectangle under a maximised window.
            if (!c.zoomedAfter) {
                EXPECT_NE(stored.find(",40,30,940,730"), std::string::npos) << stored;
            }
        } else {
            // Both entries are still the seeded ones, so closing a minimised frame stored neither
            // placement nor pane height.
            EXPECT_EQ(stored, "0,3,0,0,0,0,40,30,940,730");
            EXPECT_EQ(GetProfileString("Placement", "FirstSplitter", ""), "250");
        }
        // Without this the reopened frame would not read the placement just stored, as only the
        // first activation of a run does.
        MainFrame::ForgetPlacementRestored();
        OpenFrame();
        EXPECT_EQ(frame->IsZoomed() != 0, c.zoomedAfter);
        if (!c.zoomedAfter) {
            WINDOWPLACEMENT placement{};
            frame->GetWindowPlacement(&placement);
            EXPECT_EQ(placement.rcNormalPosition.left, 40);
            EXPECT_EQ(placement.rcNormalPosition.right, 940);
        }
    }
}

// The minimum is 650 by 440, and the border being dragged gives way while the opposite one stays.
// Dragging the left border to 500 with the right at 1000 leaves 500, so left goes back to 1000 -
// 650 = 350. The bottom right corner at 20, 20 moves to 10 + 650 = 660 and 10 + 440 = 450. A
// rectangle that is large enough comes back unchanged.
TEST_F(MainFrameTest, DraggedBordersKeepTheMinimumSize)
{
    struct Case {
        UINT edge;
        RECT dragged;
        RECT kept;
    };
    const Case cases[] = {
        {WMSZ_LEFT, {500, 0, 1000, 600}, {350, 0, 1000, 600}},
        {WMSZ_RIGHT, {0, 0, 300, 600}, {0, 0, 650, 600}},
        {WMSZ_TOP, {0, 400, 800, 600}, {0, 160, 800, 600}},
        {WMSZ_BOTTOM, {0, 0, 800, 100}, {0, 0, 800, 440}},
        {WMSZ_BOTTOMRIGHT, {10, 10, 20, 20}, {10, 10, 660, 450}},
        {WMSZ_LEFT, {0, 0, 1000, 600}, {0, 0, 1000, 600}},
    };
    for (const Case& c : cases) {
        // A copy, because the handler corrects the rectangle in place through the pointer in the
        // message.
        RECT rect = c.dragged;
        frame->SendMessage(WM_SIZING, c.edge, reinterpret_cast<LPARAM>(&rect));
        EXPECT_EQ(rect.left, c.kept.left) << c.edge;
        EXPECT_EQ(rect.top, c.kept.top) << c.edge;
        EXPECT_EQ(rect.right, c.kept.right) << c.edge;
        EXPECT_EQ(rect.bottom, c.kept.bottom) << c.edge;
    }
}

TEST_F(MainFrameTest, ResolutionBoxListsTheResolutionsAndSetsTheChosenOne)
{
    ResolutionManager& manager = ResolutionManager::Instance();
    const auto& resolutions = manager.GetResolutions();
    ASSERT_EQ(frame->m_wndResolution.GetCount(), static_cast<int>(resolutions.size()));
    for (int i = 0; i < frame->m_wndResolution.GetCount(); ++i) {
        // One character more than the text length, for the terminator GetLBText writes.
        std::string text(static_cast<size_t>(frame->m_wndResolution.GetLBTextLen(i)) + 1, '\0');
        frame->m_wndResolution.GetLBText(i, text.data());
        EXPECT_STREQ(text.c_str(), resolutions[static_cast<size_t>(i)]->GetName());
    }
    const int current = frame->m_wndResolution.GetCurSel();
    ASSERT_GE(current, 0);
    EXPECT_EQ(frame->m_wndResolution.GetItemDataPtr(current), manager.GetCurrent());

    // Some entry other than the current one, so that the change can be seen; this needs at least
    // two resolutions.
    const int other = current == 0 ? 1 : 0;
    frame->m_wndResolution.SetCurSel(other);
    // SetCurSel sends no notification of its own, so the test sends what a user's choice would:
    // the box's id with code 1, CBN_SELCHANGE, to the toolbar.
    frame->m_wndToolBar.SendMessage(WM_COMMAND, MAKEWPARAM(2077, 1),
                                    reinterpret_cast<LPARAM>(frame->m_wndResolution.m_hWnd));
    RunPendingMessages();
    EXPECT_EQ(manager.GetCurrent(), resolutions[static_cast<size_t>(other)]);
    // The manager is shared by the whole process, so the earlier resolution is put back for the
    // tests that follow.
    manager.SetResolution(resolutions[static_cast<size_t>(current)]);
}

TEST_F(MainFrameTest, StatusBarShowsProgressFeedbackAndTheChangedPane)
{
    StatusBar& bar = frame->m_wndStatusBar;
    SetStatusProgressText("Loading plan");
    BeginStatusProgress(1, 15);
    EXPECT_EQ(bar.GetWindowText(), "Loading plan");
    ASSERT_NE(bar.GetProgressCtrl(), nullptr);
    EXPECT_TRUE(bar.GetProgressCtrl()->IsWindowVisible());
    // Sixteen steps are more than a range ending at 15 can take; the position has to stop at 15.
    for (int i = 0; i < 16; ++i)
        StepStatusProgress();
    EXPECT_EQ(bar.GetProgressCtrl()->GetPos(), 15);
    EndStatusProgress();
    // Ending the progress destroys the control's window, though the control object can still be
    // asked.
    EXPECT_EQ(bar.GetProgressCtrl()->m_hWnd, nullptr);
    EXPECT_EQ(bar.GetWindowText(), "");

    PublishStatusBarFeedback("Move the activity");
    EXPECT_EQ(bar.GetWindowText(), "Move the activity");

    OpenTestPlan();
    // The pane is brought up to date in idle processing, which the test calls by hand before each
    // look at it.
    app.OnIdle(0);
    EXPECT_EQ(bar.GetPaneText(1), "");
    EXPECT_EQ(bar.GetPaneStyle(1) & SBPS_NOBORDERS, SBPS_NOBORDERS);
    GetActualPlan()->SetFlag(1);
    app.OnIdle(0);
    EXPECT_EQ(bar.GetPaneText(1), "Changed");
    EXPECT_EQ(bar.GetPaneStyle(1) & SBPS_NOBORDERS, 0u);
}

// Follows posted work through its three ends: run from the message loop, dropped by a detached
// view, and deleted with a destroyed view. The destructors count, so a leak or a double deletion
// shows as a wrong number.
TEST_F(MainFrameTest, PostedCommandsAndEventsOfThePlanPaneRunLaterAndKeepThePlanBusyUntilThen)
{
    OpenTestPlan();
    auto* view = dynamic_cast<ActivityPlanView*>(frame->m_wndSplitter.GetPane(0, 0));
    ASSERT_NE(view, nullptr);
    int runs = 0, ends = 0, eventEnds = 0;
    view->PostCommand(new CountingCommand(runs, ends));
    view->PostEvent(new CountedEvent(eventEnds));
    // Posting only queues: nothing has run, yet view and plan already count as busy.
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(view->IsBusy());
    EXPECT_TRUE(IsPlanBusy(*GetActualPlan()));
    RunPendingMessages();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(eventEnds, 1);
    EXPECT_FALSE(view->IsBusy());
    EXPECT_FALSE(IsPlanBusy(*GetActualPlan()));

    // A detached view drops an event at once.
    view->DetachPlan();
    view->PostEvent(new CountedEvent(eventEnds));
    // The count goes from 1 to 2 with no messages run in between, so the event was deleted within
    // PostEvent.
    EXPECT_EQ(eventEnds, 2);
    EXPECT_FALSE(IsPlanBusy(*GetActualPlan()));
    view->AttachPlan();

    // A view destroyed with its command still queued deletes it and lets the plan go idle.
    view->PostCommand(new CountingCommand(runs, ends));
    // The view is not touched after this; the remaining checks use the counters and the plan.
    view->DestroyWindow();
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(IsPlanBusy(*GetActualPlan()));
    RunPendingMessages();
    // Still the one run from before: messages left over from the destroyed view must not run its
    // deleted command.
    EXPECT_EQ(runs, 1);
}

TEST_F(MainFrameTest, ActivationOfTheRunningInstanceRestoresAMinimisedFrame)
{
    frame->ShowWindow(SW_SHOWMINIMIZED);
    RunPendingMessages();
    // Without a frame that is really minimised, the check after the broadcast would pass for
    // nothing.
    ASSERT_TRUE(frame->IsIconic());
    SendMessage(HWND_BROADCAST, WM_KVD_ORIBAST_ACTIVATE, 0, 0);
    RunPendingMessages();
    EXPECT_FALSE(frame->IsIconic());
    EXPECT_TRUE(messages.empty());
}

// With the setting on, the end of the splash greets with the welcome dialog and then marks the
// welcome done; with it off nothing opens.
TEST_F(MainFrameTest, EndOfTheSplashGreetsAndMarksTheWelcomeDone)
{
    for (int show : {0, 1}) {
        GetOptions().SetShowWelcomeDialog(show);
        document->SetWelcomeDone(0);
        int greeted = 0;
        // The script answers the dialog by its title. Cancelling is enough for the welcome to
        // count as done.
        DialogScript script({{"Welcome to Oribast", [&](HWND dialog) {
                                  ++greeted;
                                  DialogScript::Click(dialog, IDCANCEL);
                              }}});
        PostMessage(HWND_BROADCAST, WM_KVD_ORIBAST_ONSPLASHDEACTIVATED, 0, 0);
        RunPendingMessages();
        // Waited for only with the setting on; with it off the flag stays 0 and the condition
        // would not come true.
        if (show) RunMessagesUntil([&] { return document->IsWelcomeDone() != 0; });
        EXPECT_EQ(greeted, show);
        EXPECT_EQ(document->IsWelcomeDone(), show);
    }
}
