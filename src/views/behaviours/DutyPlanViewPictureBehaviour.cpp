/*
 * Hands out a new duty selection behaviour on each call and keeps none.
 */
#include "views/behaviours/DutyPlanViewPictureBehaviour.h"

#include "views/behaviours/DutyPlanViewSelectionBehaviour.h"

PlanViewSelectionBehaviour* DutyPlanViewPictureBehaviour::CreateSelectionBehaviour()
{
    return new DutyPlanViewSelectionBehaviour;
}
