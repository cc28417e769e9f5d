#pragma once

#include "platform/win/base/WinTypes.h"

// The splash screen of start-up. It lives on the user-interface thread, the only one that may draw:
// start-up lets it paint and be dragged between its slow steps, the message loop after that.

// Shows the picture, bitmap 254, unless a splash runs already; nothing when its window cannot be made.
void StartSplash();
// Closes the running splash; false when none ran.
bool CloseSplash();
// Lets the running splash close: a click on it then ends it instead of dragging it. Nothing when
// none runs.
void EnableSplashClose();
// The running splash's window, or null.
HWND SplashWindow();
