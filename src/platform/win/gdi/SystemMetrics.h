#pragma once

#include "platform/win/base/WinTypes.h"

int GetSystemMetrics(int index);
// System colours follow the application's palette.
COLORREF GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);
