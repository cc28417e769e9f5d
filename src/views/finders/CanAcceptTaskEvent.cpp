/*
 * Finds a task's row by passing the pictures of both activity row kinds to the base's Take, which
 * compares by pointer.
 */
#include "views/finders/CanAcceptTaskEvent.h"

#include "core/plan/PlanSchemaRow.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/TemplateActivityPicture.h"

CanAcceptTaskEvent::CanAcceptTaskEvent(Task* task, Graphic*& picture, int& itemKey, bool stopAtEveryRow)
    : RowShowingFinder(task, picture, itemKey, stopAtEveryRow)
{
}

int CanAcceptTaskEvent::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    return Take(picture);
}

int CanAcceptTaskEvent::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    return Take(picture);
}

// RowsOnly makes the finder stop at other tasks' rows too, so a match is told by the returned
// picture.
Graphic* FindActivityRow(Graphic* viewPicture, Task* task, int& itemKey, RowWalk walk)
{
    return FindRowShowing<CanAcceptTaskEvent>(viewPicture, task, itemKey, walk);
}
