/*
 * Hands planRows_ on to the selection behaviours it creates, so menu and rubber band follow one
 * setting.
 */
#include "views/behaviours/ActivityPlanViewPictureBehaviour.h"

#include "views/behaviours/ActivityPlanViewSelectionBehaviour.h"

PlanViewSelectionBehaviour* ActivityPlanViewPictureBehaviour::CreateSelectionBehaviour()
{
    return new ActivityPlanViewSelectionBehaviour(planRows_);
}
