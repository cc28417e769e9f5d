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

CanAcceptTaskEvent::CanAcceptTaskEvent(Task* task, Graphic*& picture, int& itemKey)
    : task_(task), picture_(picture), itemKey_(itemKey)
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
    if (!task_ || rowTask != task_) return 0;
    picture_ = picture;
    itemKey_ = picture->GetItemKey();
    return 1;
}
