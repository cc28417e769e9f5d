/*
 * Drives a tooltip by window messages and checks the Qt label behind it for text, position and
 * visibility. Each test gets its own host window and a tip it owns, adds tools, and brings the tip
 * up by simulated mouse moves, relayed messages or tracking. Notifications go to the host, whose
 * procedure logs them in a list at file scope that SetUp empties. A delayed tip appears only
 * through the event loop, so tests wait before reading it.
 */
#include "platform/win/controls/ToolTipStyles.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> notes;

// Answers TTN_GETDISPINFO by filling in the text, which is how a tool added with
// LPSTR_TEXTCALLBACK gets its words. WM_NOTIFY returns 0 whatever its code.
LRESULT HostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_NOTIFY) return DefWindowProc(window, message, wParam, lParam);
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header->code == TTN_GETDISPINFO) {
        auto* info = reinterpret_cast<NMTTDISPINFO*>(lParam);
        std::strcpy(info->szText, "Asked text");
        notes.push_back("asked");
    } else if (header->code == TTN_SHOW) {
        notes.push_back("show");
    } else if (header->code == TTN_POP) {
        notes.push_back("pop");
    }
    return 0;
}

class ToolTipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        notes.clear();
        WNDCLASS wc{};
        wc.lpfnWndProc = HostProc;
        wc.lpszClassName = "TOOLTIPHOST";
        RegisterClass(&wc);
        host = CreateWindowEx(0, "TOOLTIPHOST", "", WS_OVERLAPPED, 40, 40, 200, 100, nullptr, nullptr,
                              nullptr, nullptr);
        ShowWindow(host, SW_SHOW);
        tip =
            CreateWindowEx(0, TOOLTIPS_CLASS, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, host, nullptr, nullptr, nullptr);
        ASSERT_NE(tip, nullptr);
        // A 20 ms delay keeps the tests quick and still leaves a moment in which the tip must not
        // be up yet.
        SendMessage(tip, TTM_SETDELAYTIME, TTDT_INITIAL, 20);
    }
    void TearDown() override
    {
        DestroyWindow(tip);
        DestroyWindow(host);
        RunPendingMessages();
    }
    QLabel* Label() const { return qobject_cast<QLabel*>(WindowTable::Instance().Find(tip)->widget.data()); }
    // Runs the event loop until the tip shows, at most two seconds.
    bool WaitShown() const
    {
        // The bound makes a tip that never shows fail the test instead of hanging it. The final
        // state is read afresh, so a tip that shows on the last turn counts.
        QElapsedTimer clock;
        clock.start();
        while (!Label()->isVisible() && clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        return Label()->isVisible();
    }
    // Fills the fields by position, with the host as the tool's window. The text pointer goes in
    // as it is, so the caller's buffer must live as long as the structure is used.
    TOOLINFO Tool(UINT flags, UINT_PTR id, LPSTR text, RECT rect = {}) const
    {
        return TOOLINFO{sizeof(TOOLINFO), flags, host, id, rect, nullptr, text, 0};
    }
    HWND host = nullptr;
    HWND tip = nullptr;
};

TEST_F(ToolTipTest, SubclassedWindowToolAsksItsTextAfterTheDelayAndPopsOnAPress)
{
    // The id is the host's handle, so the whole window is the tool, and TTF_SUBCLASS lets the tip
    // watch the host's mouse itself; no relaying is needed.
    TOOLINFO tool = Tool(TTF_IDISHWND | TTF_SUBCLASS, reinterpret_cast<UINT_PTR>(host), LPSTR_TEXTCALLBACK);
    ASSERT_TRUE(SendMessage(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_EQ(SendMessage(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
    SimulateMouse(host, WM_MOUSEMOVE, POINT{10, 10});
    RunPendingMessages();
    EXPECT_FALSE(Label()->isVisible()); // not before its delay
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(Label()->text(), "Asked text");
    POINT cursor{10, 10};
    ClientToScreen(host, &cursor);
    EXPECT_EQ(Label()->pos(), QPoint(static_cast<int>(cursor.x), static_cast<int>(cursor.y) + 20));
    SimulateMouse(host, WM_LBUTTONDOWN, POINT{10, 10});
    SimulateMouse(host, WM_LBUTTONUP, POINT{10, 10});
    RunPendingMessages();
    EXPECT_FALSE(Label()->isVisible());
    // The text is asked for before the tip shows, and the press pops it; each happens once.
    EXPECT_EQ(notes, (std::vector<std::string>{"asked", "show", "pop"}));
    SendMessage(tip, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(SendMessage(tip, TTM_GETTOOLCOUNT, 0, 0), 0);
}

TEST_F(ToolTipTest, RelayedMovesShowTheToolUnderTheCursorAndLeavingPopsIt)
{
    char left[] = "Left cell";
    char right[] = "Right cell";
    TOOLINFO first = Tool(0, 1, left, RECT{0, 0, 50, 50});
    TOOLINFO second = Tool(0, 2, right, RECT{50, 0, 100, 50});
    SendMessage(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&first));
    SendMessage(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&second));
    // These tools lack TTF_SUBCLASS, so the tip learns of the mouse from messages handed to it
    // like this, with the client position packed in lParam.
    const auto relay = [&](int x, int y) {
        MSG msg{host, WM_MOUSEMOVE, 0, MAKELPARAM(x, y), 0, {}};
        SendMessage(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
    };
    // An x of 60 lies in the second tool's 50 to 100, not in the first's 0 to 50.
    relay(60, 10);
    ASSERT_TRUE(WaitShown());
    EXPECT_EQ(Label()->text(), "Right cell");
    relay(70, 20); // the same tool: the tip stays
    EXPECT_TRUE(Label()->isVisible());
    relay(150, 80); // over no tool
    EXPECT_FALSE(Label()->isVisible());
    // A deactivated tooltip never shows; activation arms it again.
    SendMessage(tip, TTM_ACTIVATE, FALSE, 0);
    relay(10, 10);
    EXPECT_FALSE(Label()->isVisible());
    char text[80] = {};
    // Host and id 1 pick out the tool; here the text field is the buffer to fill, and the 80
    // passed below is its size.
    TOOLINFO asked = Tool(0, 1, text);
    SendMessage(tip, TTM_GETTEXT, 80, reinterpret_cast<LPARAM>(&asked));
    EXPECT_STREQ(text, "Left cell");
}

TEST_F(ToolTipTest, TrackingTipShowsAtOnceWhereItIsPut)
{
    char text[] = "100%";
    TOOLINFO tool = Tool(TTF_TRACK | TTF_ABSOLUTE, 5, text);
    SendMessage(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool));
    // Placed before it is activated, so it first shows at (300, 200); TTF_ABSOLUTE keeps that
    // point exact.
    SendMessage(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(300, 200));
    SendMessage(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
    EXPECT_TRUE(Label()->isVisible());
    EXPECT_EQ(Label()->pos(), QPoint(300, 200));
    SendMessage(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(310, 205));
    EXPECT_EQ(Label()->pos(), QPoint(310, 205));
    SendMessage(tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
    EXPECT_FALSE(Label()->isVisible());
}
} // namespace

// A tip that is up goes when a menu opens, and when another window than its tool's becomes the active
// one; its tool's own window becoming active leaves it.
TEST_F(ToolTipTest, AMenuOrAnotherActiveWindowTakesTheTipDown)
{
    char text[] = "Cell";
    TOOLINFO tool = Tool(0, 1, text, RECT{0, 0, 100, 50});
    SendMessage(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool));
    const auto relay = [&](int x, int y) {
        MSG msg{host, WM_MOUSEMOVE, 0, MAKELPARAM(x, y), 0, {}};
        SendMessage(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
    };
    QWidget* hostWidget = WindowTable::Instance().Find(host)->widget;
    hostWidget->activateWindow();
    QElapsedTimer clock;
    clock.start();
    // Activation arrives through the event loop. It has to settle before the tip is up, or the
    // host's own activation could fall in the middle of what is checked.
    while (QApplication::activeWindow() != hostWidget && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    relay(10, 10);
    ASSERT_TRUE(WaitShown());
    RunPendingMessages();
    EXPECT_TRUE(Label()->isVisible()); // its own window is the active one

    QMenu menu;
    menu.addAction("Open");
    menu.popup(QPoint(300, 300));
    RunPendingMessages();
    EXPECT_FALSE(Label()->isVisible());
    menu.close();

    // (150, 80) is outside the 100 by 50 tool, so the next move enters it anew.
    relay(150, 80); // off the tool and back
    relay(10, 10);
    ASSERT_TRUE(WaitShown());
    const HWND other = CreateWindowEx(0, "TOOLTIPHOST", "", WS_OVERLAPPED, 300, 40, 200, 100, nullptr,
                                      nullptr, nullptr, nullptr);
    ShowWindow(other, SW_SHOW);
    clock.restart();
    while (Label()->isVisible() && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(Label()->isVisible());
    DestroyWindow(other);
}
