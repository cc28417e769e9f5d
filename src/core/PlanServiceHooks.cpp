/*
 * Gives all callers the same hooks object, made on first use.
 */
#include "core/PlanServiceHooks.h"

PlanServiceHooks& GetPlanServiceHooks()
{
    static PlanServiceHooks hooks;
    return hooks;
}
