#pragma once

#include "platform/win/base/Geometry.h"

class CWnd;

// Shows the cursor tooltip of a drop target beside the cursor: the client point of the window
// under it, on the screen, 12 pixels right and 12 up.
void ShowCursorToolTipAtDrag(CWnd* window, POINT client, const char* text);
