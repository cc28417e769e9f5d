/*
 * Holds the registry's single prevention flag, which does not count its holders, for its lifetime.
 */
#include "interaction/tooltips/GlobalToolTipPreventer.h"

#include "interaction/tooltips/ToolTipTimerRegistry.h"

GlobalToolTipPreventer::GlobalToolTipPreventer()
{
    SetGlobalPrevention();
}

GlobalToolTipPreventer::~GlobalToolTipPreventer()
{
    ClearGlobalPrevention();
}
