/*
 * Decides how a save ends. Recorded write failures are checked before the commit, and returning
 * false there leaves the transaction open, so its destructor rolls it back.
 */
#include "db/SaveCommit.h"

#include "db/ScopedTransaction.h"
#include "db/StorageFailure.h"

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
