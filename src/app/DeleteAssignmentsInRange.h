#pragma once

#include "core/Range.h"
#include "core/Time.h"

class ActualPlan;

// Removes the assignments of every day from the range's first day up to its end, on both sides of
// the plan, as one command through the plan's history. A null plan does nothing.
void DeleteAssignmentsInRange(ActualPlan* plan, const Range<Time>& range);
