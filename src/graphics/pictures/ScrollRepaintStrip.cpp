/*
 * One static strip serves all callers; its rectangle is copied out even when inactive, and a null
 * pointer asks for the flag alone.
 */
#include "graphics/pictures/ScrollRepaintStrip.h"

ScrollRepaintStrip& GetScrollRepaintStrip()
{
    static ScrollRepaintStrip strip;
    return strip;
}

bool ScrollRepaintStripActive(RECT* rect)
{
    const ScrollRepaintStrip& strip = GetScrollRepaintStrip();
    if (rect) *rect = strip.rect;
    return strip.active != 0;
}
