#pragma once

#include "graphics/PlanViewPictureBehaviour.h"

// Activity views select no rubber band; their selections behave as activity selections.
class ActivityPlanViewPictureBehaviour : public PlanViewPictureBehaviour
{
public:
    int CanSelectByRubberBand() override { return 0; }
    PlanViewSelectionBehaviour* CreateSelectionBehaviour() override;
};
