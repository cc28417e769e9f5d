#include "interaction/tooltips/ToolTipTimerRegistry.h"
#include "app/RegisteredMessages.h"
#include "controls/CursorToolTip.h"
#include "interaction/tooltips/GlobalToolTipPreventer.h"
#include "interaction/tooltips/LocalToolTipPreventer.h"
#include "interaction/tooltips/OnToolTipTimeOut.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/base/TickCount.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace
{
// Has a tooltip everywhere, and counts how often it was asked.
class EverywhereClient : public OnToolTipTimeOut
{
public:
    EverywhereClient(int& asked, int* deleted = nullptr) : asked_(asked), deleted_(deleted) {}
    ~EverywhereClient() override
    {
        if (deleted_) ++*deleted_;
    }
    int FindToolTip(POINT*) override
    {
        ++asked_;
        text_.AssignChars("bar");
        offset_ = POINT{12, -12};
        return 1;
    }

private:
    int& asked_;
    int* deleted_;
};

// A window that takes its tooltip timer messages to the registry, as the plan views do.
class HoverWindow : public CWnd
{
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KVD_ORIBAST_TOOLTIPTIMER) {
            OnToolTipTimer(m_hWnd);
            return 0;
        }
        if (message == WM_MOUSEMOVE) OnToolTipMouseMove(m_hWnd);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class ToolTipTimerRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 300, 200, nullptr, nullptr));
    }
    void TearDown() override
    {
        UnregisterToolTipClient(window.m_hWnd);
        HideCursorToolTip();
        window.DestroyWindow();
        RunPendingMessages();
    }

    HoverWindow window;
    int asked = 0;
};

// The clock the registry reads, set by the test; the real one comes back when it goes.
class FakeClock
{
public:
    FakeClock() { previous_ = SetTickCountHook(&Read); }
    ~FakeClock() { SetTickCountHook(previous_); }
    static DWORD Read() { return now; }
    static inline DWORD now = 100000;

private:
    TickCountHook previous_ = nullptr;
};

class RestingMouseTest : public ToolTipTimerRegistryTest
{
protected:
    void SetUp() override
    {
        ToolTipTimerRegistryTest::SetUp();
        RegisterToolTipClient(window.m_hWnd, new EverywhereClient(asked));
    }
    // The mouse comes to rest at the point at the clock's present time.
    void MoveTo(POINT point)
    {
        SimulateMouse(window.m_hWnd, WM_MOUSEMOVE, point);
        RunPendingMessages();
    }
    // One tick of the view's tooltip timer, rest milliseconds after the last move.
    bool TickAfter(DWORD rest, DWORD since)
    {
        FakeClock::now = since + rest;
        SendMessage(window.m_hWnd, WM_KVD_ORIBAST_TOOLTIPTIMER, 0, 0);
        return CursorToolTip::Instance().IsShown();
    }

    FakeClock clock;
};

// The pause is more than 750 ms, counted from the last move, tested at the timer's ticks.
TEST_F(RestingMouseTest, TheTooltipShowsAfterItsRestAndNotBefore)
{
    struct Case {
        DWORD rest;
        bool shown;
    };
    const Case cases[] = {{0, false}, {700, false}, {750, false}, {751, true}, {1600, true}};
    int x = 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        asked = 0;
        const DWORD moved = FakeClock::now;
        MoveTo(POINT{x++, 50});
        EXPECT_FALSE(CursorToolTip::Instance().IsShown()) << "a move hides the tooltip";
        EXPECT_EQ(TickAfter(c.rest, moved), c.shown);
        EXPECT_EQ(asked, c.shown ? 1 : 0);
        // A later tick shows it if it was not yet; once shown the client is not asked again until
        // the mouse moves.
        EXPECT_TRUE(TickAfter(c.rest + 800, moved));
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(TickAfter(c.rest + 1600, moved));
        EXPECT_EQ(asked, 1);
    }
    // A tick with the cursor over another window shows nothing.
    MoveTo(POINT{10, 10});
    const DWORD moved = FakeClock::now;
    SetCursorPos(2000, 2000);
    EXPECT_FALSE(TickAfter(5000, moved));
    // Nor while another window holds the mouse (a drag from a catalogue passes over the view).
    MoveTo(POINT{60, 60});
    const DWORD rested = FakeClock::now;
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "", WS_VISIBLE, 400, 30, 100, 100, nullptr, nullptr));
    other.SetCapture();
    EXPECT_FALSE(TickAfter(5000, rested));
    ReleaseCapture();
    EXPECT_TRUE(TickAfter(6000, rested));
    other.DestroyWindow();
}

// While a global preventer lives neither ticks nor moves do anything; a local one takes the view's
// entry away and gives it back with the pause it had.
TEST_F(RestingMouseTest, PreventersKeepTheTooltipAwayWhileHeld)
{
    MoveTo(POINT{40, 40});
    const DWORD rested = FakeClock::now;
    ASSERT_TRUE(TickAfter(800, rested));
    {
        GlobalToolTipPreventer preventer;
        EXPECT_FALSE(CursorToolTip::Instance().IsShown()) << "hidden when the gesture starts";
        MoveTo(POINT{41, 40}); // not seen: the pause is not restarted
        EXPECT_FALSE(TickAfter(5000, rested));
    }
    asked = 0;
    // The move during the prevention did not reset the entry, which is still shown.
    EXPECT_FALSE(TickAfter(6000, rested));
    MoveTo(POINT{42, 40});
    const DWORD moved = FakeClock::now;
    EXPECT_TRUE(TickAfter(800, moved)) << "tooltips come back";
    EXPECT_EQ(asked, 1);

    MoveTo(POINT{43, 40});
    const DWORD before = FakeClock::now;
    {
        LocalToolTipPreventer preventer(window.m_hWnd);
        EXPECT_FALSE(TickAfter(800, before));
        MoveTo(POINT{44, 40}); // no entry to reset
        EXPECT_FALSE(TickAfter(900, before));
    }
    // Back with the pause counted from the move before the preventer.
    EXPECT_TRUE(TickAfter(1000, before));
    EXPECT_EQ(asked, 2);
}

// The tooltip shows once the mouse has rested more than 750 ms, once; a move hides it.
TEST_F(ToolTipTimerRegistryTest, RestingMouseShowsTheTooltipOnce)
{
    RegisterToolTipClient(window.m_hWnd, new EverywhereClient(asked));
    SimulateMouse(window.m_hWnd, WM_MOUSEMOVE, POINT{50, 50});
    RunPendingMessages();
    QElapsedTimer rest;
    rest.start();
    ASSERT_TRUE(RunMessagesUntil([] { return CursorToolTip::Instance().IsShown(); }, 5000));
    EXPECT_GT(rest.elapsed(), 700);
    EXPECT_EQ(1, asked);

    SimulateMouse(window.m_hWnd, WM_MOUSEMOVE, POINT{60, 50});
    RunPendingMessages();
    EXPECT_FALSE(CursorToolTip::Instance().IsShown());
}

// While a gesture prevents tooltips, a resting mouse asks nothing; a local preventer takes the
// window's entry out and puts it back when it goes.
TEST_F(ToolTipTimerRegistryTest, PreventersKeepTooltipsAway)
{
    RegisterToolTipClient(window.m_hWnd, new EverywhereClient(asked));
    {
        GlobalToolTipPreventer preventer;
        EXPECT_EQ(1, IsToolTipPrevented());
        OnToolTipTimer(window.m_hWnd);
    }
    EXPECT_EQ(0, IsToolTipPrevented());
    EXPECT_EQ(0, asked);
    {
        LocalToolTipPreventer preventer(window.m_hWnd);
        EXPECT_EQ(0, ToolTipTimerRegistry::Instance().CountEntries(window.m_hWnd));
    }
    EXPECT_EQ(1, ToolTipTimerRegistry::Instance().CountEntries(window.m_hWnd));
}

// A window that does not exist is not registered, and its client is deleted.
TEST_F(ToolTipTimerRegistryTest, ClientOfAMissingWindowIsDeleted)
{
    int deleted = 0;
    RegisterToolTipClient(nullptr, new EverywhereClient(asked, &deleted));
    EXPECT_EQ(1, deleted);
    EXPECT_EQ(0, ToolTipTimerRegistry::Instance().CountEntries(nullptr));
    RegisterToolTipClient(window.m_hWnd, new EverywhereClient(asked, &deleted));
    UnregisterToolTipClient(window.m_hWnd);
    EXPECT_EQ(2, deleted);
}
} // namespace
