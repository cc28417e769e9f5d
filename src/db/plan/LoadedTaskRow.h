#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"

#include <vector>

class TaskType;

// A stored period in which a task is not available, as read.
struct LoadedTaskPeriode {
    Range<Time> period;
    int id = 0;
};

// A stored task as read, with its not-available periods in the order read.
struct LoadedTaskRow {
    int id = 0;
    TaskType* workTeam = nullptr;
    int seq = 0;
    Range<Time> period;
    std::vector<LoadedTaskPeriode> periods;
};
