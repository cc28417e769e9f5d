#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Time.h"
#include "core/time/TimeSpan.h"

// One employee's share of an activity on its job description: the first and the last day worked on
// it and the hours in total.
struct ResourceAssignmentPrintout {
    explicit ResourceAssignmentPrintout(const Resource* employee);

    const Resource* employee; // not owned
    Time firstDay;
    Time lastDay;
    TimeSpan hours;
};
