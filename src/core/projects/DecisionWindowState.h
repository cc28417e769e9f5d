#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Day.h"

template <class TimeT> class DecisionPoint;

// How far the day has come into the activity's decision windows: 0 before every window, 1 inside
// one (its first day counted, its last not), 2 when one has passed; the largest over its points.
int DecisionWindowState(const ProjectActivity<Time>& activity, const Day<Time>& day);
// The same for the window of one decision point.
int DecisionWindowState(const DecisionPoint<Time>& point, const Day<Time>& day);
