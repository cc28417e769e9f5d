/*
 * Gives code that changes rows one include for the row event classes and the functions that
 * allocate them. The caller picks the function by schema (plan or template), by row (task or
 * resource) and by direction (add or remove), then hands the result to PublishEvent, which takes
 * ownership.
 */
#pragma once

#include "core/framework/ModelForward.h"

#include "core/events/PlanAddResourceEvent.h"
#include "core/events/PlanAddTaskEvent.h"
#include "core/events/PlanRemoveResourceEvent.h"
#include "core/events/PlanRemoveTaskEvent.h"
#include "core/events/TemplateAddResourceEvent.h"
#include "core/events/TemplateAddTaskEvent.h"
#include "core/events/TemplateRemoveResourceEvent.h"
#include "core/events/TemplateRemoveTaskEvent.h"

// Each allocates its row event ready for PublishEvent, or gives none when memory is short.
PlanAddTaskEvent* NewPlanAddTaskEvent(Task* task, PlanItem<Task, Resource, Time>* item);
// A resource row holds PlanItem<Resource, Task, ...> and a task row PlanItem<Task, Resource, ...>:
// the row's own class comes first, so an item of one kind does not fit the other's function.
PlanAddResourceEvent* NewPlanAddResourceEvent(Resource* resource, PlanItem<Resource, Task, Time>* item);
PlanRemoveTaskEvent* NewPlanRemoveTaskEvent(Task* task, PlanItem<Task, Resource, Time>* item);
PlanRemoveResourceEvent* NewPlanRemoveResourceEvent(Resource* resource, PlanItem<Resource, Task, Time>* item);
TemplateAddTaskEvent* NewTemplateAddTaskEvent(Task* task, PlanItem<Task, Resource, TimeSpan>* item);
TemplateAddResourceEvent* NewTemplateAddResourceEvent(Resource* resource,
                                                      PlanItem<Resource, Task, TimeSpan>* item);
TemplateRemoveTaskEvent* NewTemplateRemoveTaskEvent(Task* task, PlanItem<Task, Resource, TimeSpan>* item);
TemplateRemoveResourceEvent* NewTemplateRemoveResourceEvent(Resource* resource,
                                                            PlanItem<Resource, Task, TimeSpan>* item);
