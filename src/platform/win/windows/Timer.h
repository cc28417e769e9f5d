#pragma once

#include "platform/win/base/WinTypes.h"

// Timers queue WM_TIMER (at most one waiting per timer); with a callback DispatchMessage calls it.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC callback);
BOOL KillTimer(HWND window, UINT_PTR id);
