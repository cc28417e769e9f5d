/*
 * Guards both ends of a save: SaveCanStart refuses one whose transaction is not open, and
 * CommitSave looks at the recorded statement failures before it commits, leaving the rollback to
 * the transaction's destructor.
 */
#include "db/framework/SaveCommit.h"

#include "db/framework/ScopedTransaction.h"
#include "db/framework/StorageFailure.h"

bool SaveCanStart(const ScopedTransaction& transaction, std::string& failure)
{
    if (transaction.IsOpen()) return true;
    failure = "The transaction could not be started.";
    return false;
}

bool CommitSave(ScopedTransaction& transaction, const StorageFailureScope& failures, std::string& failure)
{
    if (failures.Failed()) {
        failure = failures.Text();
        return false;
    }
    if (transaction.Commit() != 0) {
        failure = "The transaction could not be committed.";
        return false;
    }
    return true;
}
