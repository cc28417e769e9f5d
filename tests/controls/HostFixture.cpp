/*
 * Sets up a frame with a real GridHost in it, for tests that need the C++ window class and not
 * just the window procedure. SetUp registers the grid class before Place creates the first host.
 */
#include "HostFixture.h"

#include "controls/PlanGrid.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

void HostFixture::SetUp()
{
    RegisterPlanGridClass(GetModuleHandle(nullptr));
    ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 600, 400, nullptr, nullptr));
    Place(grid, 0, 0, 300, 200);
}

void HostFixture::Place(GridHost& host, int x, int y, int width, int height)
{
    // A failed assertion leaves just this helper, so the move is skipped but the caller runs on.
    ASSERT_TRUE(host.CreateInParent(&frame));
    host.MoveWindow(x, y, width, height);
}

POINT HostFixture::ScreenPoint(HWND window, LONG x, LONG y)
{
    POINT p{x, y};
    ClientToScreen(window, &p);
    return p;
}

void HostFixture::TearDown()
{
    frame.DestroyWindow();
    RunPendingMessages();
    ResetKeyStates();
}
