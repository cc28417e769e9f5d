#pragma once

#include "commands/plan-items/PlanMoveActivityEvent.h"
#include "commands/plan-items/PlanMoveVagtEvent.h"
#include "commands/plan-items/TemplateMoveActivityEvent.h"
#include "commands/plan-items/TemplateMoveVagtEvent.h"
#include "core/events/PlanAddResourceEvent.h"
#include "core/events/PlanAddTaskEvent.h"
#include "core/events/PlanRemoveResourceEvent.h"
#include "core/events/PlanRemoveTaskEvent.h"
#include "core/events/TemplateAddResourceEvent.h"
#include "core/events/TemplateAddTaskEvent.h"
#include "core/events/TemplateRemoveResourceEvent.h"
#include "core/events/TemplateRemoveTaskEvent.h"

// The events that the commands of one plan side publish for its plan items: a changed shape or
// staffing (Move), an item entering (Add) or leaving (Remove) its row.
template <class Row, class Other, class TimeT> struct PlanSideEvents;

template <> struct PlanSideEvents<Task, Resource, Time> {
    using Move = PlanMoveActivityEvent;
    using Add = PlanAddTaskEvent;
    using Remove = PlanRemoveTaskEvent;
};

template <> struct PlanSideEvents<Resource, Task, Time> {
    using Move = PlanMoveVagtEvent;
    using Add = PlanAddResourceEvent;
    using Remove = PlanRemoveResourceEvent;
};

template <> struct PlanSideEvents<Task, Resource, TimeSpan> {
    using Move = TemplateMoveActivityEvent;
    using Add = TemplateAddTaskEvent;
    using Remove = TemplateRemoveTaskEvent;
};

template <> struct PlanSideEvents<Resource, Task, TimeSpan> {
    using Move = TemplateMoveVagtEvent;
    using Add = TemplateAddResourceEvent;
    using Remove = TemplateRemoveResourceEvent;
};
