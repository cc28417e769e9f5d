#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Range.h"

// The notes of the plan activities, as numbered pieces of table ProjectActivityNotes.
void LoadPlanActivityNotes(ProjectList<Time>& list, const Range<Time>& period);
// Rewrites the pieces of every activity whose notes changed; after the activities have ids.
void SavePlanActivityNotes(ProjectList<Time>& list);
