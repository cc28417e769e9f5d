#pragma once

#include "core/ModelForward.h"
#include "core/Time.h"
#include "core/TimeSpan.h"

// One employee's share of an activity on its job description: the first and the last day worked on
// it and the hours in total.
struct ResourceAssignmentPrintout {
    explicit ResourceAssignmentPrintout(const Resource* employee);

    const Resource* employee; // not owned
    Time firstDay;
    Time lastDay;
    TimeSpan hours;
};
