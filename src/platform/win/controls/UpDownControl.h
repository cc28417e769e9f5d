#pragma once

#include "platform/win/base/WinTypes.h"

class QWidget;

// The up-down control ("msctls_updown32"): two arrows that move a position within a range. Each step
// asks the parent first (UDN_DELTAPOS, which may refuse it), then tells it with WM_VSCROLL (WM_HSCROLL
// with UDS_HORZ) and, with UDS_SETBUDDYINT, writes the position into the buddy window.
class UpDownControl
{
public:
    static QWidget* Create(HWND window, const CREATESTRUCT& create, QWidget* parent);
    static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // One step as an arrow click makes it (up: towards the range's upper end).
    static void Step(HWND window, bool up);
};
