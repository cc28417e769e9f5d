/*
 * Holds the one shared PlanProjectModeManager, built on the first call, and a shortcut to its
 * flag.
 */
#include "views/PlanProjectModeManager.h"

PlanProjectModeManager& GetPlanProjectModeManager()
{
    static PlanProjectModeManager manager;
    return manager;
}

int IsProjectMode()
{
    return GetPlanProjectModeManager().IsProjectMode();
}
