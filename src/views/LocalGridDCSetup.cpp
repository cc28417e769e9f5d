/*
 * Fixes the viewport origin at 0, 0 whatever device context is passed.
 */
#include "views/LocalGridDCSetup.h"

POINT LocalGridDCSetup::GetViewportOrigin(CDC&)
{
    return POINT{0, 0};
}
