/*
 * Finds the activity's bar, clears the selection and wraps the bar for drawing overtime; answering
 * 1 ends the walk there.
 */
#include "graphics/AddAssignOvertimeGraphic.h"

#include "graphics/AssignOvertimeGraphic.h"
#include "graphics/PlanProjectGraphic.h"
#include "graphics/SelectionHandler.h"

int AddAssignOvertimeGraphic::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    if (bar->GetActivity() != activity_) return 0;
    ClearSelection();
    new AssignOvertimeGraphic(bar, activity_); // takes the bar's place in its picture
    return 1;
}
