#pragma once

#include "platform/win/base/Geometry.h"

// Where a requirement lies in its row: one band of `lineCount`, counted from 0 at the top.
struct BandRecord {
    int lineCount = 1;
    int lineIndex = 0;
};

// The band of the rectangle: its height cut into lineCount parts, truncating; neighbours share
// their boundary line.
inline RECT BandRect(const BandRecord& band, const RECT& r)
{
    const int n = band.lineCount < 1 ? 1 : band.lineCount;
    const int h = r.bottom - r.top;
    return RECT{r.left, r.top + h * band.lineIndex / n, r.right, r.top + h * (band.lineIndex + 1) / n};
}
