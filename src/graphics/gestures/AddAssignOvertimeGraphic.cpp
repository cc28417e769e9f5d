/*
 * Finds the activity's plain bar by comparing pointers and wraps it for drawing overtime; the
 * answer is 0 for a bar of another activity.
 */
#include "graphics/gestures/AddAssignOvertimeGraphic.h"

#include "graphics/gestures/AssignOvertimeGraphic.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "graphics/selection/SelectionHandler.h"

int AddAssignOvertimeGraphic::VisitPlanProjectGraphic(PlanProjectGraphic* bar)
{
    if (bar->GetActivity() != activity_) return 0;
    ClearSelection();
    new AssignOvertimeGraphic(bar, activity_); // takes the bar's place in its picture
    return 1;
}
