/*
 * Allocates the plan and template row events with a non-throwing new. When memory runs out the
 * result is null, which PublishEvent accepts and drops, so a caller can pass the result straight
 * on without a check. The row and item are handed to the event as plain pointers. An event that is
 * not published remains the caller's to delete.
 */
#include "core/events/RowEventFactories.h"

#include <new>

PlanAddTaskEvent* NewPlanAddTaskEvent(Task* task, PlanItem<Task, Resource, Time>* item)
{
    // The constructor merely copies two pointers, so no exception leaves this function.
    return new (std::nothrow) PlanAddTaskEvent(task, item);
}

PlanAddResourceEvent* NewPlanAddResourceEvent(Resource* resource, PlanItem<Resource, Task, Time>* item)
{
    return new (std::nothrow) PlanAddResourceEvent(resource, item);
}

PlanRemoveTaskEvent* NewPlanRemoveTaskEvent(Task* task, PlanItem<Task, Resource, Time>* item)
{
    return new (std::nothrow) PlanRemoveTaskEvent(task, item);
}

PlanRemoveResourceEvent* NewPlanRemoveResourceEvent(Resource* resource, PlanItem<Resource, Task, Time>* item)
{
    return new (std::nothrow) PlanRemoveResourceEvent(resource, item);
}

// Template items are instantiated with TimeSpan where plan items use Time, so the two are distinct
// types.
TemplateAddTaskEvent* NewTemplateAddTaskEvent(Task* task, PlanItem<Task, Resource, TimeSpan>* item)
{
    return new (std::nothrow) TemplateAddTaskEvent(task, item);
}

TemplateAddResourceEvent* NewTemplateAddResourceEvent(Resource* resource,
                                                      PlanItem<Resource, Task, TimeSpan>* item)
{
    return new (std::nothrow) TemplateAddResourceEvent(resource, item);
}

TemplateRemoveTaskEvent* NewTemplateRemoveTaskEvent(Task* task, PlanItem<Task, Resource, TimeSpan>* item)
{
    return new (std::nothrow) TemplateRemoveTaskEvent(task, item);
}

TemplateRemoveResourceEvent* NewTemplateRemoveResourceEvent(Resource* resource,
                                                            PlanItem<Resource, Task, TimeSpan>* item)
{
    return new (std::nothrow) TemplateRemoveResourceEvent(resource, item);
}
