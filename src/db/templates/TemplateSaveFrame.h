#pragma once

#include "core/framework/StatusProgress.h"
#include "core/plan/Plan.h"
#include "core/time/TimeSpan.h"
#include "db/framework/SaveRestorePoint.h"
#include "db/framework/SaveWhole.h"

// One template save, whole or not at all: the writes run in one transaction under the "Save
// template" progress of the given number of steps; a failed write or commit rolls the database
// back and puts the template's ids, flags and removed-row lists back, so the next save retries.
template <class Writes>
SaveResult SaveTemplateWhole(Plan<TimeSpan>& plan, ProjectList<TimeSpan>& projects, int steps, Writes writes)
{
    SaveRestorePoint<TimeSpan> before(plan, projects);
    const SaveResult result = SaveWhole([&] {
        SetStatusProgressText("Save template");
        BeginStatusProgress(1, steps);
        writes();
        EndStatusProgress();
    });
    if (result.saved)
        plan.SetFlag(0);
    else
        before.Restore();
    return result;
}
