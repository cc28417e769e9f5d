#pragma once

#include "platform/win/WinTypes.h"

int GetSystemMetrics(int index);
// System colours follow the application's palette.
COLORREF GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);
