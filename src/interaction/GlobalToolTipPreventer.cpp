/*
 * Holds tooltip prevention on for exactly as long as the object lives.
 */
#include "interaction/GlobalToolTipPreventer.h"

#include "interaction/ToolTipTimerRegistry.h"

GlobalToolTipPreventer::GlobalToolTipPreventer()
{
    SetGlobalPrevention();
}

GlobalToolTipPreventer::~GlobalToolTipPreventer()
{
    ClearGlobalPrevention();
}
