#pragma once

#include "commands/assignments/PlanDropAssignmentEvent.h"
#include "commands/assignments/TemplateDropAssignmentEvent.h"
#include "core/events/EventBus.h"
#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"

#include <type_traits>

// Announces a link made or undone between the plan items of two pieces: the activity side first,
// whichever side the first piece is on.
template <class Row, class Other, class TimeT>
void PublishDropAssignment(PlanItem<Row, Other, TimeT>* own, PlanItem<Other, Row, TimeT>* other)
{
    if constexpr (std::is_same_v<Row, Task>) {
        if constexpr (std::is_same_v<TimeT, Time>)
            PublishEvent(new PlanDropAssignmentEvent(own, other));
        else
            PublishEvent(new TemplateDropAssignmentEvent(own, other));
    } else {
        PublishDropAssignment(other, own);
    }
}
