#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"

// A stored parent/child link of the plan's task tree, valid for its period; id 0 until stored.
struct TaskStructureRow {
    Range<Time> period;
    int parent = 0;
    int child = 0;
    int id = 0;
};
