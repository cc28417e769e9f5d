/*
 * Ties a database transaction to a scope: it begins in the constructor and is rolled back in the
 * destructor unless Commit was called. Finish commits only when the work before it gave code 0.
 */
#include "db/ScopedTransaction.h"

#include "platform/broker/Connection.h"

ScopedTransaction::ScopedTransaction() : open_(GetODBCConnection()->BeginTransaction() != 0) {}

ScopedTransaction::~ScopedTransaction()
{
    if (open_) GetODBCConnection()->Rollback();
}

int ScopedTransaction::Commit()
{
    // Covers both a transaction that could not begin and a second call of Commit.
    if (!open_) return TransactionFailed;
    // Cleared before the commit is tried, so the destructor does not roll back afterwards, even
    // when the commit fails.
    open_ = false;
    return GetODBCConnection()->Commit() ? 0 : TransactionFailed;
}

int Finish(ScopedTransaction& transaction, int code)
{
    if (code) return code;
    return transaction.Commit();
}
