/*
 * Answers from one shared manager whether the duty pen is on and with which type; the activity pen
 * is asked of the project mode manager.
 */
#include "graphics/DutyModeManager.h"

#include "views/PlanProjectModeManager.h"

DutyModeManager& GetDutyModeManager()
{
    // Created on the first call and shared by all callers.
    static DutyModeManager manager;
    return manager;
}

bool IsDutyPenModeOn()
{
    return GetDutyModeManager().IsPenOn();
}

VagtType* GetDutyPenType()
{
    return GetDutyModeManager().GetPenType();
}

bool IsPenModeOn()
{
    return GetPlanProjectModeManager().IsPlanPenModeOn() != 0;
}
