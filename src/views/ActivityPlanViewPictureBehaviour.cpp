/*
 * Gives the views of this picture behaviour an activity selection behaviour built on the same
 * planRows_.
 */
#include "views/ActivityPlanViewPictureBehaviour.h"

#include "views/ActivityPlanViewSelectionBehaviour.h"

PlanViewSelectionBehaviour* ActivityPlanViewPictureBehaviour::CreateSelectionBehaviour()
{
    return new ActivityPlanViewSelectionBehaviour(planRows_);
}
