/*
 * Clears the selection through the picture it was given, ignoring the visited graphic, and answers
 * 1.
 */
#include "views/planview/OnPreLeftButtonDown.h"

#include "graphics/pictures/PlanViewPicture.h"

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
