/*
 * Clears the picture's selection graphic when a plan activity or plan duty row is visited, and
 * returns 1.
 */
#include "views/OnPreLeftButtonDown.h"

#include "graphics/PlanViewPicture.h"

int OnPreLeftButtonDown::VisitPlanActivityPicture(PlanActivityPicture*)
{
    picture_->ClearSelectionGraphic();
    return 1;
}

int OnPreLeftButtonDown::VisitPlanVagtPicture(PlanVagtPicture*)
{
    picture_->ClearSelectionGraphic();
    return 1;
}
