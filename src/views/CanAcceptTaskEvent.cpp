/*
 * Finds the activity row that shows a given task, in plans and templates alike. Both visit methods
 * pass the row's task to Take, which compares addresses and records the first match, and
 * FindActivityRow runs the search over a whole view picture.
 */
#include "views/CanAcceptTaskEvent.h"

#include "core/PlanSchemaRow.h"
#include "graphics/PlanActivityPicture.h"
#include "graphics/TemplateActivityPicture.h"

namespace
{
template <class Picture> Task* TaskOf(Picture* picture)
{
    return picture->GetRow() ? picture->GetRow()->GetItem() : nullptr;
}
} // namespace

CanAcceptTaskEvent::CanAcceptTaskEvent(Task* task, Graphic*& picture, int& itemKey, bool stopAtEveryRow)
    : task_(task), picture_(picture), itemKey_(itemKey), stopAtEveryRow_(stopAtEveryRow)
{
    picture_ = nullptr;
}

int CanAcceptTaskEvent::VisitPlanActivityPicture(PlanActivityPicture* picture)
{
    return Take(picture, TaskOf(picture));
}

int CanAcceptTaskEvent::VisitTemplateActivityPicture(TemplateActivityPicture* picture)
{
    return Take(picture, TaskOf(picture));
}

int CanAcceptTaskEvent::Take(Graphic* picture, Task* rowTask)
{
    // Null is refused first, because TaskOf also yields null for a picture without a schema row
    // and the two would otherwise match.
    if (!task_ || rowTask != task_) return stopAtEveryRow_ ? 1 : 0;
    picture_ = picture;
    // The key is written on a match only; after a miss the caller's variable keeps its old value.
    itemKey_ = picture->GetItemKey();
    return 1;
}

Graphic* FindActivityRow(Graphic* viewPicture, Task* task, int& itemKey, RowWalk walk)
{
    Graphic* row = nullptr;
    CanAcceptTaskEvent finder(task, row, itemKey, walk == RowWalk::RowsOnly);
    WalkForRow(viewPicture, finder, row, walk);
    return row;
}
