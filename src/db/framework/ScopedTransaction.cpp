#include "db/framework/ScopedTransaction.h"

#include "platform/broker/Connection.h"

ScopedTransaction::ScopedTransaction() : open_(GetODBCConnection()->BeginTransaction() != 0) {}

ScopedTransaction::~ScopedTransaction()
{
    if (open_) GetODBCConnection()->Rollback();
}

int ScopedTransaction::Commit()
{
    if (!open_) return TransactionFailed;
    open_ = false;
    return GetODBCConnection()->Commit() ? 0 : TransactionFailed;
}

int Finish(ScopedTransaction& transaction, int code)
{
    if (code) return code;
    // A failure that a broker kept to itself (a largest-id query, say) fails the write all the same.
    if (transaction.Failures().FailedBeyondMissingTables()) return transaction.Failures().RealCode();
    return transaction.Commit();
}
