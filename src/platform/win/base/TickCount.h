#pragma once

#include "platform/win/base/WinTypes.h"

// Milliseconds since an arbitrary start, from a steady clock.
DWORD GetTickCount();

// Test seam: answers the tick count in place of the clock; null gives the clock back.
using TickCountHook = DWORD (*)();
TickCountHook SetTickCountHook(TickCountHook hook);
