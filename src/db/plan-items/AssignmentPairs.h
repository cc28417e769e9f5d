#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Range.h"
#include "db/plan-items/LoadedAssignments.h"

#include <vector>

// Links the loaded assignments of both sides by the stored pairs of the plan period.
void LoadPlanAssignmentRelations(LoadedAssignments<Task, Resource, Time>& activityAssignments,
                                 LoadedAssignments<Resource, Task, Time>& dutyAssignments,
                                 const Range<Time>& period);
// One pair row per newly stored activity assignment and its partner.
void SavePlanAssignmentRelations(const std::vector<Assignment<Task, Resource, Time>*>& inserted);
// The pair rows of the activity assignments destroyed since the last save.
void DeletePlanAssignmentRelations(Plan<Time>& plan);
