#pragma once

#include "commands/PlanMoveActivityEvent.h"
#include "commands/PlanMoveVagtEvent.h"
#include "commands/TemplateMoveActivityEvent.h"
#include "commands/TemplateMoveVagtEvent.h"
#include "core/PlanAddResourceEvent.h"
#include "core/PlanAddTaskEvent.h"
#include "core/PlanRemoveResourceEvent.h"
#include "core/PlanRemoveTaskEvent.h"
#include "core/TemplateAddResourceEvent.h"
#include "core/TemplateAddTaskEvent.h"
#include "core/TemplateRemoveResourceEvent.h"
#include "core/TemplateRemoveTaskEvent.h"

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
