#include "graphics/PlanProjectGraphic.h"

#include <new>

PlanProjectGraphic* NewPlanProjectGraphic(ProjectActivity<Time>* object)
{
    return new (std::nothrow) PlanProjectGraphic(object);
}
