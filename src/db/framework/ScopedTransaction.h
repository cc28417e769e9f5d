#pragma once

#include "db/framework/StorageFailure.h"

// What a write gives back when its transaction could not be started.
inline constexpr int TransactionFailed = -1;

// One transaction on the working connection: rolled back when it ends without Commit, so a
// compound write either lands whole or not at all. Nests inside an outer transaction. Where it
// could not be started, the writer must write nothing: every statement would stand on its own.
class ScopedTransaction
{
public:
    ScopedTransaction();
    ScopedTransaction(const ScopedTransaction&) = delete;
    ScopedTransaction& operator=(const ScopedTransaction&) = delete;
    ~ScopedTransaction();

    bool IsOpen() const { return open_; }
    // 0 when the transaction was committed (or taken up by the outer one), else non-zero.
    int Commit();

    // The statement failures while it is open, also those its writer's brokers do not pass on.
    const StorageFailureScope& Failures() const { return failures_; }

private:
    bool open_;
    StorageFailureScope failures_;
};

// Commits when code is 0 and no statement failed but for a missing table, and rolls back
// otherwise; gives 0 only when the work was committed.
int Finish(ScopedTransaction& transaction, int code);
