#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Range.h"

// The plan load's step that turns the work sheets of the plan period into the reported progress
// of the activities that show none yet.
void ApplyWorkSheetProgress(const Plan<Time>& plan, const ProjectList<Time>& projects,
                            const Range<Time>& period);
// Overwrites the reported progress of every activity with work sheets in the period by what
// those sheets report; the other activities keep theirs.
void RegisterReportedProgress(const Plan<Time>& plan, const ProjectList<Time>& projects,
                              const Range<Time>& period);
// Lets the activities of the open plan recompute their reported progress from its work sheets;
// null for no open plan.
void InstallWorkSheetProgressSource(const Plan<Time>* plan, const ProjectList<Time>* projects);
