/*
 * Places real popup windows with CentreOverOwner and compares the resulting screen rectangle with
 * the expected corner, checking also that the size has not changed.
 */
#include "dialogs/CentreOverOwner.h"

#include "platform/mfc/CWnd.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <gtest/gtest.h>

namespace
{
HWND Popup(HWND owner, RECT r)
{
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = DefWindowProc;
    windowClass.lpszClassName = "CENTREDPOPUP";
    // Popup is called several times, and from the second call on the class is already registered.
    // The result is not looked at, since CreateWindowEx needs just the name to be known.
    RegisterClass(&windowClass);
    return CreateWindowEx(0, "CENTREDPOPUP", "", WS_POPUP, static_cast<int>(r.left), static_cast<int>(r.top),
                          static_cast<int>(r.right - r.left), static_cast<int>(r.bottom - r.top), owner,
                          nullptr, nullptr, nullptr);
}
} // namespace

// A 100 x 60 window goes to the middle of its owner, or of the screen without one; an owner off
// the screen's top-left never puts it there.
TEST(CentreOverOwnerTest, TheWindowGoesToTheMiddleOfItsOwnerAndStaysOnTheScreen)
{
    const LONG screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const LONG screenHeight = GetSystemMetrics(SM_CYSCREEN);
    struct Case {
        const char* name;
        bool owned;
        RECT owner;
        LONG left, top;
    };
    // The first owner is 400 x 300 with its middle at (400, 250); taking off half the window, 50
    // and 30, gives (350, 220). The second would give (-250, -180), which is held at (0, 0).
    const Case cases[] = {
        {"over its owner", true, {200, 100, 600, 400}, 350, 220},
        {"owner off the top-left", true, {-300, -200, -100, -100}, 0, 0},
        {"no owner", false, {}, (screenWidth - 100) / 2, (screenHeight - 60) / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND owner = c.owned ? Popup(nullptr, c.owner) : nullptr;
        HWND window = Popup(owner, {10, 10, 110, 70});
        ASSERT_TRUE(window);
        CentreOverOwner(*CWnd::FromHandle(window));
        RECT placed{};
        GetWindowRect(window, &placed);
        EXPECT_EQ(placed.left, c.left);
        EXPECT_EQ(placed.top, c.top);
        EXPECT_EQ(placed.right - placed.left, 100);
        EXPECT_EQ(placed.bottom - placed.top, 60);
        // The window goes before its owner, because destroying an owner also destroys the windows
        // it owns.
        DestroyWindow(window);
        if (owner) DestroyWindow(owner);
    }
}
