#pragma once

#include "core/framework/ModelForward.h"

// The item a visitor over the row pictures or bars acts on: each constructor sets the item of one
// kind, the other three stay none.
struct OneKindPlanItem {
    explicit OneKindPlanItem(PlanItem<Task, Resource, Time>* item) : activityItem(item) {}
    explicit OneKindPlanItem(PlanItem<Resource, Task, Time>* item) : duty(item) {}
    explicit OneKindPlanItem(PlanItem<Task, Resource, TimeSpan>* item) : templateActivityItem(item) {}
    explicit OneKindPlanItem(PlanItem<Resource, Task, TimeSpan>* item) : templateDuty(item) {}

    PlanItem<Task, Resource, Time>* activityItem = nullptr;
    PlanItem<Resource, Task, Time>* duty = nullptr;
    PlanItem<Task, Resource, TimeSpan>* templateActivityItem = nullptr;
    PlanItem<Resource, Task, TimeSpan>* templateDuty = nullptr;
};
