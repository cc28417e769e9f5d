#pragma once

#include "platform/win/base/WinTypes.h"

// The strip a horizontal scroll uncovers, set by the activity view while it repaints it: captions
// and labels that start inside are only erased there, the others not drawn.
struct ScrollRepaintStrip {
    RECT rect{};
    int active = 0;
};

ScrollRepaintStrip& GetScrollRepaintStrip();
// Copies the strip's rectangle out and answers whether the strip is being repainted.
bool ScrollRepaintStripActive(RECT* rect);
