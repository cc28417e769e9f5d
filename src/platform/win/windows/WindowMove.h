#pragma once

#include "platform/win/base/WinTypes.h"

// The window menu's move command (SC_MOVE, also with HTCAPTION added when a press starts it): the
// window follows the cursor while the left button is held, taking the mouse and key input meanwhile;
// Escape or a lost capture puts it back where it was.
LRESULT MoveWindowWithMouse(HWND window);
