#pragma once

#include "platform/win/base/WinTypes.h"

// Fills a row header cell with the context's background colour and draws the title in the text
// rectangle, cut with an ellipsis where it does not fit. The opaque fill is an empty text output
// at the given corner, clipped to the cell.
void DrawRowHeaderText(const DRAWITEMSTRUCT& item, POINT fillCorner, RECT textRect, const char* title);
