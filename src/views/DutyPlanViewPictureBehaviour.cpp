/*
 * Supplies the selection behaviour for duty plans; each call makes a new object.
 */
#include "views/DutyPlanViewPictureBehaviour.h"

#include "views/DutyPlanViewSelectionBehaviour.h"

PlanViewSelectionBehaviour* DutyPlanViewPictureBehaviour::CreateSelectionBehaviour()
{
    return new DutyPlanViewSelectionBehaviour;
}
