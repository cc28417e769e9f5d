#pragma once

#include "platform/win/base/WinTypes.h"

class QWidget;

// A top-level window's show state and its normal rectangle, as the program stores it between runs.
inline constexpr UINT WPF_SETMINPOSITION = 0x0001;
inline constexpr UINT WPF_RESTORETOMAXIMIZED = 0x0002;

struct WINDOWPLACEMENT {
    UINT length;
    UINT flags;
    UINT showCmd;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};

BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement);
// Sets the normal rectangle and shows the window with the placement's show command.
BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement);
BOOL IsZoomed(HWND window);
BOOL IsIconic(HWND window);
// Raises the top-level window and asks for the input focus; false when it is not shown.
BOOL SetForegroundWindow(HWND window);

// Gives a top-level widget the minimised, maximised or normal state a show command asks for. Where
// no window manager runs, a maximised window is given the screen's work area and a restored one its
// normal rectangle back, as a window manager would.
void ApplyShowCommand(QWidget* widget, int command);
// Where no window manager runs, the layer does its part: after a top-level window has been shown, a
// show command that activates gives it the input focus, and the topmost windows (WS_EX_TOPMOST, and
// the windows they own) stay above the others;
void AfterTopLevelShown(QWidget* widget, int command, DWORD exStyle);
// and after the active top-level window was hidden or destroyed, its owner, when shown, becomes
// active (or, while a modal dialog disables it, that dialog).
void ActivateOwner(HWND owner);
// Raises the topmost windows, each owner before the windows it owns.
void RaiseTopmostWindows();
// Whether a window manager runs on the display (one that names itself to the desktop); on a platform
// without an X server, the platform's own window handling counts as one.
bool WindowManagerRuns();
// An owned top-level window stays above its owner: the owner's window becomes its transient parent.
void KeepAboveOwner(QWidget* widget, HWND owner);
