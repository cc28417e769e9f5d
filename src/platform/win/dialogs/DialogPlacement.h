#pragma once

#include "platform/win/base/WinTypes.h"

// Where dialogs go on the screen: centred on a window or on the screen's work area (the part that no
// panel of the desktop covers), and kept inside the work area.
class DialogPlacement
{
public:
    // The work area of the screen that holds the window (the first screen's without one).
    static RECT WorkArea(HWND window);
    // Centres the window, at its present size, on the other window, or on the work area when that is
    // null, hidden or minimised; then keeps it on the screen.
    static void Centre(HWND window, HWND around);
    // Moves the window, at its present size, so that it lies inside the work area as far as it fits:
    // its top-left corner stays on the screen.
    static void KeepOnScreen(HWND window);
};
