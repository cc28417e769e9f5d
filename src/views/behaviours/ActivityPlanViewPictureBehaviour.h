#pragma once

#include "graphics/selection/PlanViewPictureBehaviour.h"

// The selections of activity views behave as activity selections. A template window selects no
// rubber band; the plan's activity view does, so that its tasks can be marked unavailable over days.
class ActivityPlanViewPictureBehaviour : public PlanViewPictureBehaviour
{
public:
    explicit ActivityPlanViewPictureBehaviour(int planRows = 0) : planRows_(planRows) {}
    int CanSelectByRubberBand() override { return planRows_; }
    PlanViewSelectionBehaviour* CreateSelectionBehaviour() override;

private:
    int planRows_;
};
