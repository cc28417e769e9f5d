/*
 * Checks window behaviour that depends on the Qt widget behind a window handle: moving by the
 * system's move command and staying on top. The move test simulates a press, a move, perhaps
 * Escape, and a release, then compares the window's rectangle before and after. The other test
 * reads the window flags of the widget found through WindowTable.
 */
#include "platform/win/Input.h"
#include "platform/win/KeyState.h"
#include "platform/win/Messages.h"
#include "platform/win/SimulatedInput.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinStyles.h"
#include "platform/win/Window.h"
#include "platform/win/WindowTable.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace
{
// A press anywhere on the window starts the move command, as a caption would.
LRESULT DragByPress(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The hit code added to SC_MOVE marks the move as begun with the mouse on the caption, so the
    // window follows the pointer.
    if (message == WM_LBUTTONDOWN) return SendMessage(window, WM_SYSCOMMAND, SC_MOVE + HTCAPTION, 0);
    return DefWindowProc(window, message, wParam, lParam);
}

HWND MakeWindow(DWORD exStyle)
{
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = DragByPress;
    windowClass.lpszClassName = "DRAGBYPRESS";
    RegisterClass(&windowClass);
    return CreateWindowEx(exStyle, "DRAGBYPRESS", "", WS_POPUP | WS_VISIBLE, 100, 80, 120, 90, nullptr,
                          nullptr, nullptr, nullptr);
}
} // namespace

TEST(WindowMoveTest, WindowFollowsTheDragUnlessEscapeEndsIt)
{
    struct Case {
        const char* name;
        bool escape;
        // Expected shift of the top left corner. The pointer goes from (20, 20) to (70, 50), which
        // gives 50 and 30; Escape must give 0 and 0.
        LONG dx, dy;
    };
    for (const Case& c : {Case{"released", false, 50, 30}, Case{"escape", true, 0, 0}}) {
        SCOPED_TRACE(c.name);
        HWND window = MakeWindow(0);
        ASSERT_TRUE(window);
        SetFocus(window);
        RECT before{};
        GetWindowRect(window, &before);
        SimulateMouse(window, WM_LBUTTONDOWN, {20, 20});
        SimulateMouse(window, WM_MOUSEMOVE, {70, 50});
        // Comes while the button is still down and after the window could have moved, so the old
        // position must be restored, and the release that follows must not move it again.
        if (c.escape) SimulateKey(window, VK_ESCAPE, true);
        SimulateMouse(window, WM_LBUTTONUP, {70, 50});
        RunPendingMessages();
        RECT after{};
        GetWindowRect(window, &after);
        EXPECT_EQ(after.left - before.left, c.dx);
        EXPECT_EQ(after.top - before.top, c.dy);
        // Whichever way the move ended, the mouse must not stay captured and the button must not
        // be left as held down.
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_FALSE(GetAsyncKeyState(VK_LBUTTON) & 0x8000);
        DestroyWindow(window);
    }
}

TEST(WindowMoveTest, TopMostWindowStaysOnTop)
{
    HWND topMost = MakeWindow(WS_EX_TOPMOST);
    HWND plain = MakeWindow(0);
    EXPECT_TRUE(WindowTable::Instance().Find(topMost)->widget->windowFlags() & Qt::WindowStaysOnTopHint);
    // The ordinary window shows that the flag comes from WS_EX_TOPMOST and is not set on both.
    EXPECT_FALSE(WindowTable::Instance().Find(plain)->widget->windowFlags() & Qt::WindowStaysOnTopHint);
    DestroyWindow(topMost);
    DestroyWindow(plain);
}
