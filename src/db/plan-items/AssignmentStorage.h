#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Range.h"
#include "db/plan-items/LoadedAssignments.h"
#include "db/plan-items/PlanItemLookups.h"

#include <vector>

// Readers of the stored assignments of the loaded requirements of one side.
void LoadPlanActivityAssignments(const RequirementsById<Task, Resource, Time>& requirements,
                                 LoadedAssignments<Task, Resource, Time>& assignments,
                                 const Range<Time>& period);
void LoadPlanDutyAssignments(const RequirementsById<Resource, Task, Time>& requirements,
                             LoadedAssignments<Resource, Task, Time>& assignments, const Range<Time>& period);
void LoadTemplateActivityAssignments(const RequirementsById<Task, Resource, TimeSpan>& requirements,
                                     LoadedAssignments<Task, Resource, TimeSpan>& assignments,
                                     int templateId);

// Writers of the paired assignments of one side; free pieces are never stored. The activity side
// lists the assignments it inserted, for their pair rows.
void SavePlanActivityAssignments(PlanSchema<Task, Resource, Time>& schema, unsigned& counter,
                                 std::vector<Assignment<Task, Resource, Time>*>& inserted);
void SavePlanDutyAssignments(PlanSchema<Resource, Task, Time>& schema, unsigned& counter);

// The rows of the assignments of both sides destroyed since the last save; the lists stay.
void DeleteRemovedPlanAssignments(Plan<Time>& plan);
