/*
 * Creates the bar without throwing when memory for it runs out; the caller then gets null and has
 * to check.
 */
#include "graphics/PlanProjectAbeGraphic.h"

#include <new>

PlanProjectAbeGraphic* NewPlanProjectAbeGraphic(ProjectActivityAbe<Time>* object)
{
    return new (std::nothrow) PlanProjectAbeGraphic(object);
}
