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

// Gives a top-level widget the minimised, maximised or normal state a show command asks for.
void ApplyShowCommand(QWidget* widget, int command);
// An owned top-level window stays above its owner: the owner's window becomes its transient parent.
void KeepAboveOwner(QWidget* widget, HWND owner);
