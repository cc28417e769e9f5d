#pragma once

#include "platform/win/base/WinTypes.h"

// Capture, focus and the cursor. The cursor position is that of the input processed so far, clamped
// to the ClipCursor rectangle; SetCursorPos moves the real cursor where the window system allows it, and
// queues a mouse move for the window under the new position (or the capture), as the system does.
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();
BOOL ClipCursor(const RECT* rect);
BOOL GetClipCursor(RECT* rect);
BOOL GetCursorPos(POINT* point);
BOOL SetCursorPos(int x, int y);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
HWND SetFocus(HWND window);
HWND GetFocus();
// Exchanges the meaning of the physical buttons; answers the previous setting.
BOOL SwapMouseButton(BOOL swap);
BOOL MessageBeep(UINT type);

// Test seam: observes the beeps instead of the loudspeaker.
using MessageBeepHook = void (*)(UINT type);
MessageBeepHook SetMessageBeepHook(MessageBeepHook hook);
