#pragma once

#include "platform/win/base/WinTypes.h"

// The description of the font the context draws with, turned into the face and weight of a printed
// caption and scaled by the factors (widths and heights truncated to whole units).
LOGFONT CurrentFontAs(HDC dc, const char* face, int weight, double heightFactor, double widthFactor);
