#pragma once

#include "platform/win/base/WinTypes.h"

// Registers a window class unless a class of that name exists already; true when the class exists.
BOOL AfxRegisterClass(const WNDCLASS* windowClass);
