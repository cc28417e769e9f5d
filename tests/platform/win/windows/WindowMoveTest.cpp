/*
 * Moves windows by simulated input, by API calls and through their Qt widget, and checks where
 * they end up and what they are told. One window procedure turns a press into the move command;
 * another records WM_MOVE in a shared list. The moving tests act first, then call
 * RunPendingMessages so that pending messages are handled, and only then compare positions or the
 * recorded list. A further test checks that the topmost style reaches the widget's flags.
 */
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"
#include "platform/win/windows/WindowTable.h"

#include <QWidget>

#include <tuple>
#include <vector>

#include <gtest/gtest.h>

namespace
{
// A press anywhere on the window starts the move command, as a caption would.
LRESULT DragByPress(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_SYSCOMMAND comes back to this same procedure and falls through to DefWindowProc, which
    // carries out the move. HTCAPTION in the low bits marks a mouse drag rather than a keyboard
    // move.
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
        LONG dx, dy;
    };
    // The mouse goes from (20, 20) to (70, 50), so a released window ends 50 further right and 30
    // further down; after Escape it must be back where it began.
    for (const Case& c : {Case{"released", false, 50, 30}, Case{"escape", true, 0, 0}}) {
        SCOPED_TRACE(c.name);
        HWND window = MakeWindow(0);
        ASSERT_TRUE(window);
        SetFocus(window);
        RECT before{};
        GetWindowRect(window, &before);
        SimulateMouse(window, WM_LBUTTONDOWN, {20, 20});
        SimulateMouse(window, WM_MOUSEMOVE, {70, 50});
        // Escape has to arrive while the button is still held. The release follows in both cases,
        // so the button must read as up afterwards either way.
        if (c.escape) SimulateKey(window, VK_ESCAPE, true);
        SimulateMouse(window, WM_LBUTTONUP, {70, 50});
        RunPendingMessages();
        RECT after{};
        GetWindowRect(window, &after);
        EXPECT_EQ(after.left - before.left, c.dx);
        EXPECT_EQ(after.top - before.top, c.dy);
        // Either ending must give up the mouse capture, or later input would keep going to this
        // window.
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
    EXPECT_FALSE(WindowTable::Instance().Find(plain)->widget->windowFlags() & Qt::WindowStaysOnTopHint);
    DestroyWindow(topMost);
    DestroyWindow(plain);
}

namespace
{
using Move = std::tuple<HWND, int, int>;
// Shared with NoteMoves, whose fixed signature leaves no room for a list to fill; the test empties
// it before each step.
std::vector<Move> moves;

LRESULT NoteMoves(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOVE) moves.emplace_back(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    return DefWindowProc(window, message, wParam, lParam);
}
} // namespace

// WM_MOVE tells a window its client's new top-left once per new place: in the parent's client for
// a child (inside its border), on the screen for a top-level window, whether the program or the
// user moved it. A size change alone, the same place again, or a parent's move tell a child nothing.
TEST(WindowMoveTest, AMovedWindowIsToldWhereItsClientNowIs)
{
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = NoteMoves;
    windowClass.lpszClassName = "NOTEMOVES";
    RegisterClass(&windowClass);
    HWND top = CreateWindowEx(0, "NOTEMOVES", "", WS_POPUP | WS_VISIBLE, 100, 80, 200, 150, nullptr, nullptr,
                              nullptr, nullptr);
    HWND child = CreateWindowEx(0, "NOTEMOVES", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 50, 40, top,
                                nullptr, nullptr, nullptr);
    ASSERT_TRUE(top && child);
    RunPendingMessages();
    struct Step {
        const char* name;
        // Plain function pointers take only lambdas without captures, so both handles are passed
        // in.
        void (*action)(HWND top, HWND child);
        std::vector<Move> (*expected)(HWND top, HWND child);
    };
    // The steps build on each other: "same place" repeats the (20, 30) set by the first step, so
    // reordering them changes what counts as a move.
    const Step steps[] = {
        {"child moved", [](HWND, HWND c) { MoveWindow(c, 20, 30, 50, 40, TRUE); },
         [](HWND, HWND c) {
             // The one-pixel border puts the client at (20 + 1, 30 + 1) in the parent's client.
             return std::vector<Move>{{c, 21, 31}};
         }},
        {"child sized",
         [](HWND, HWND c) { SetWindowPos(c, nullptr, 0, 0, 60, 50, SWP_NOMOVE | SWP_NOZORDER); },
         [](HWND, HWND) { return std::vector<Move>{}; }},
        {"same place",
         [](HWND, HWND c) { SetWindowPos(c, nullptr, 20, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER); },
         [](HWND, HWND) { return std::vector<Move>{}; }},
        {"parent moved",
         [](HWND t, HWND) { SetWindowPos(t, nullptr, 150, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER); },
         [](HWND t, HWND) {
             return std::vector<Move>{{t, 150, 120}};
         }},
        {"user's move", [](HWND t, HWND) { WindowTable::Instance().Find(t)->widget->move(170, 140); },
         [](HWND t, HWND) {
             return std::vector<Move>{{t, 170, 140}};
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Drops what earlier steps, or the creation of the windows, recorded.
        moves.clear();
        step.action(top, child);
        RunPendingMessages();
        EXPECT_EQ(moves, step.expected(top, child));
    }
    // Destroying the parent destroys the child with it.
    DestroyWindow(top);
}
