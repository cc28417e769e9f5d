#pragma once

#include "core/Plan.h"
#include "core/StatusProgress.h"
#include "core/TimeSpan.h"
#include "db/IdSequence.h"
#include "db/SaveCommit.h"
#include "db/SaveRestorePoint.h"
#include "db/ScopedTransaction.h"
#include "db/StorageFailure.h"
#include "db/TemplateSaveResult.h"

// One template save, whole or not at all: the writes run in one transaction under the "Save
// template" progress of the given number of steps; a failed write or commit rolls the database
// back and puts the template's ids, flags and removed-row lists back, so the next save retries.
// The id sequence stays held until the transaction has ended.
template <class Writes>
TemplateSaveResult SaveTemplateWhole(Plan<TimeSpan>& plan, ProjectList<TimeSpan>& projects, int steps,
                                     Writes writes)
{
    SaveRestorePoint<TimeSpan> before(plan, projects);
    TemplateSaveResult result;
    {
        SequenceHold sequence;
        ScopedTransaction transaction;
        StorageFailureScope failures;
        if (SaveCanStart(transaction, result.message)) {
            SetStatusProgressText("Save template");
            BeginStatusProgress(1, steps);
            writes();
            EndStatusProgress();
            result.saved = CommitSave(transaction, failures, result.message);
        }
    }
    if (result.saved)
        plan.SetFlag(0);
    else
        before.Restore();
    return result;
}
