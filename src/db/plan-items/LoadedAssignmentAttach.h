#pragma once

#include "core/framework/ModelForward.h"
#include "db/plan-items/LoadedAssignments.h"

// The last step of loading the open plan: every loaded assignment that found its counterpart goes
// into its requirement, whose free pieces are rebuilt around the paired ones; the others are
// dropped and their rows stay. A pair whose half on either side would overlap a pair kept before
// it (in ascending id of the activity halves) in that half's requirement, or whose counterpart
// points elsewhere, is dropped on both sides, so no partner is left dangling and no requirement
// keeps a stored piece without its pair.
// The activity side runs first: its call decides the pairs of both sides.
void AttachLoadedActivityAssignments(PlanSchema<Task, Resource, Time>& schema,
                                     LoadedAssignments<Task, Resource, Time>& assignments);
void AttachLoadedDutyAssignments(PlanSchema<Resource, Task, Time>& schema,
                                 LoadedAssignments<Resource, Task, Time>& assignments);

// Keeps the paired pieces and fills each gap of the period with one new free piece.
template <class Row, class Other>
void RebuildFreeRequirementPieces(Requirement<Row, Other, Time>& requirement, const Range<Time>& period);
