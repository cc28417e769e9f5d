#pragma once

#include "core/Day.h"
#include "core/ModelForward.h"

// Whether a decision about the activity is due on the day: 0 none is (no decision point, or the
// day lies before every decision window), 1 a window is open and none has passed, 2 a window
// lies wholly before the day. A window includes its first day and ends before its upper bound.
int GetDecisionState(const ProjectActivity<Time>& activity, const Day<Time>& day);
