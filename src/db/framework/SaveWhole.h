#pragma once

#include "db/framework/IdSequence.h"
#include "db/framework/SaveCommit.h"
#include "db/framework/SaveResult.h"
#include "db/framework/ScopedTransaction.h"
#include "db/framework/StorageFailure.h"

// Runs the writes of one save in one transaction that commits only when none of its statements
// failed; otherwise the database is rolled back and the result carries the driver's message. The
// id sequence stays held until the transaction has ended, so no id handed out meanwhile meets the
// save's ids, nor comes again after a rollback. What the writes changed in memory is the caller's
// to put back when the save was not committed.
template <class Writes> SaveResult SaveWhole(Writes writes)
{
    SaveResult result;
    SequenceHold sequence;
    ScopedTransaction transaction;
    StorageFailureScope failures;
    if (SaveCanStart(transaction, result.message)) {
        writes();
        result.saved = CommitSave(transaction, failures, result.message);
        if (result.saved) result.unsaved = failures.Unsaved();
    }
    return result;
}
