#pragma once

#include "graphics/selection/PlanViewPictureBehaviour.h"

// Duty views select by rubber band; their selections behave as duty selections.
class DutyPlanViewPictureBehaviour : public PlanViewPictureBehaviour
{
public:
    int CanSelectByRubberBand() override { return 1; }
    PlanViewSelectionBehaviour* CreateSelectionBehaviour() override;
};
