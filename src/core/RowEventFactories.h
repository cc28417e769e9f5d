/*
 * Declares one factory for each pairing of plan or template, adding or removing, and task or
 * resource row. A caller must check the result for null before publishing it.
 */
#pragma once

#include "core/ModelForward.h"

#include "core/PlanAddResourceEvent.h"
#include "core/PlanAddTaskEvent.h"
#include "core/PlanRemoveResourceEvent.h"
#include "core/PlanRemoveTaskEvent.h"
#include "core/TemplateAddResourceEvent.h"
#include "core/TemplateAddTaskEvent.h"
#include "core/TemplateRemoveResourceEvent.h"
#include "core/TemplateRemoveTaskEvent.h"

// Each allocates its row event ready for PublishEvent, or gives none when memory is short.
PlanAddTaskEvent* NewPlanAddTaskEvent(Task* task, PlanItem<Task, Resource, Time>* item);
// For resource rows the first two type arguments of the item swap places, so a task row's item
// does not compile here.
PlanAddResourceEvent* NewPlanAddResourceEvent(Resource* resource, PlanItem<Resource, Task, Time>* item);
PlanRemoveTaskEvent* NewPlanRemoveTaskEvent(Task* task, PlanItem<Task, Resource, Time>* item);
PlanRemoveResourceEvent* NewPlanRemoveResourceEvent(Resource* resource, PlanItem<Resource, Task, Time>* item);
// The template factories take items timed by TimeSpan, the plan factories items timed by Time.
TemplateAddTaskEvent* NewTemplateAddTaskEvent(Task* task, PlanItem<Task, Resource, TimeSpan>* item);
TemplateAddResourceEvent* NewTemplateAddResourceEvent(Resource* resource,
                                                      PlanItem<Resource, Task, TimeSpan>* item);
TemplateRemoveTaskEvent* NewTemplateRemoveTaskEvent(Task* task, PlanItem<Task, Resource, TimeSpan>* item);
TemplateRemoveResourceEvent* NewTemplateRemoveResourceEvent(Resource* resource,
                                                            PlanItem<Resource, Task, TimeSpan>* item);
