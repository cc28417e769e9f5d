#pragma once

#include "platform/win/base/WinTypes.h"

// The keyboard interface of a dialog: Tab and Shift+Tab move the focus among the tab stops in creation
// order, Enter presses the focused push button or else the default button, Escape sends IDCANCEL.
class DialogNavigation
{
public:
    // The dialog a window belongs to (itself included), or null.
    static HWND DialogOf(HWND window);
    // True when the key was the dialog's; false leaves it to the focused control.
    static bool HandleKey(HWND dialog, int virtualKey, bool shift);
    static HWND NextTabItem(HWND dialog, HWND from, bool previous);
    // The next enabled, visible control of the control's group (WS_GROUP starts a group), wrapping.
    static HWND NextGroupItem(HWND dialog, HWND from, bool previous);
};
