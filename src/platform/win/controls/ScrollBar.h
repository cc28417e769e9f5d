#pragma once

#include "platform/win/base/WinTypes.h"

// Scroll information of a "SCROLLBAR" control (SB_CTL) or of a window's own bars (SB_HORZ, SB_VERT), shown
// at a child window's edges while their style is set.
int SetScrollInfo(HWND window, int bar, const SCROLLINFO* info, BOOL redraw);
BOOL GetScrollInfo(HWND window, int bar, SCROLLINFO* info);
BOOL SetScrollRange(HWND window, int bar, int minPos, int maxPos, BOOL redraw);
int SetScrollPos(HWND window, int bar, int pos, BOOL redraw);
int GetScrollPos(HWND window, int bar);
BOOL ShowScrollBar(HWND window, int bar, BOOL show);
