/*
 * Opens a parent window with a grid inside it and listens in on both. The window procedures are
 * static, so they reach the running test through current, which SetUp sets before it creates a
 * window and TearDown clears last. CALLBACKGrid records a message, then offers it to hook, and
 * passes it to PlanGridWndProc if the hook declines.
 */
#include "GridFixture.h"

#include "controls/PlanGridMessages.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"

GridFixture* GridFixture::current = nullptr;

LRESULT GridFixture::CALLBACKParent(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (current && message == WM_COMMAND) current->commands.push_back(HIWORD(wParam));
    return DefWindowProc(window, message, wParam, lParam);
}

LRESULT GridFixture::CALLBACKGrid(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (current) {
        // Recording comes before the hook, so a message that the hook answers is listed too.
        if (message >= WM_USER && message != PGM_GETCOLUMNWIDTH && message != PGM_GETFIRSTCOLUMN &&
            message != PGM_SETROWSEL && message != PGM_SETCOLUMNSEL && message != PGM_SETROWHIGHLIGHT)
            current->gridMessages.push_back(message);
        LRESULT answer = 0;
        if (current->hook && current->hook(window, message, wParam, lParam, &answer)) return answer;
    }
    return CallWindowProc(PlanGridWndProc, window, message, wParam, lParam);
}

void GridFixture::SetUp()
{
    current = this;
    RegisterPlanGridClass(GetModuleHandle(nullptr));
    WNDCLASS wc{};
    wc.lpfnWndProc = CALLBACKParent;
    wc.lpszClassName = "GRIDTESTPARENT";
    RegisterClass(&wc);
    parent = CreateWindowEx(0, "GRIDTESTPARENT", "", WS_VISIBLE, 30, 30, 600, 400, nullptr, nullptr, nullptr, nullptr);
    grid = MakeGrid(0, 0, 0, 300, 200, 7);
}

HWND GridFixture::MakeGrid(DWORD style, int x, int y, int width, int height, int id)
{
    HWND window = CreateWindowEx(0, "PLANGRID", "", WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                                 reinterpret_cast<HMENU>(static_cast<ULONG_PTR>(id)), nullptr, nullptr);
    // The procedure is swapped after creation, so messages sent while CreateWindowEx runs, such as
    // WM_CREATE, are neither recorded nor hooked.
    SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CALLBACKGrid));
    return window;
}

POINT GridFixture::ScreenPoint(HWND window, LONG x, LONG y)
{
    POINT p{x, y};
    ClientToScreen(window, &p);
    return p;
}

void GridFixture::TearDown()
{
    // A hook may refer to locals of the finished test body, so it must go before DestroyWindow
    // sends the grid more messages.
    hook = nullptr;
    DestroyWindow(parent);
    RunPendingMessages();
    ResetKeyStates();
    current = nullptr;
}
