/*
 * Moves only the viewport origin; scale and scroll position come from the base set-up.
 */
#include "views/drawing/LocalGridDCSetup.h"

POINT LocalGridDCSetup::GetViewportOrigin(CDC&)
{
    return POINT{0, 0};
}
