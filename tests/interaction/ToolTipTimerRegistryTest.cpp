#include "interaction/ToolTipTimerRegistry.h"
#include "app/RegisteredMessages.h"
#include "controls/CursorToolTip.h"
#include "interaction/GlobalToolTipPreventer.h"
#include "interaction/LocalToolTipPreventer.h"
#include "interaction/OnToolTipTimeOut.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/SimulatedInput.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinStyles.h"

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
