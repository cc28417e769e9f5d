/*
 * Holds the one shared set of hooks, created empty on first use.
 */
#include "core/plan/PlanServiceHooks.h"

PlanServiceHooks& GetPlanServiceHooks()
{
    static PlanServiceHooks hooks;
    return hooks;
}
