#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Range.h"
#include "core/time/TimeSpan.h"

#include <vector>

template <class Row, class Other, class TimeT> class PlanItem;

// One employee in the overtime list: whether the overtime applies to them, the working hours as
// times of day, and the employee's duties on the chosen days.
struct OverTimeAssignment {
    explicit OverTimeAssignment(Resource* who) : employee(who) {}

    Resource* employee;
    int selected = 1;
    Range<TimeSpan> hours{TimeSpan(0, 0, 0, 0), TimeSpan(0, 0, 0, 0)};
    std::vector<PlanItem<Resource, Task, Time>*> duties;
};
