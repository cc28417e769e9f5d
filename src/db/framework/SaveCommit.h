#pragma once

#include <string>

class ScopedTransaction;
class StorageFailureScope;

// Whether a save may write: false, with the reason in failure, when its transaction could not be
// started.
bool SaveCanStart(const ScopedTransaction& transaction, std::string& failure);

// Ends a save: commits only when no write failed. Answers true when committed; otherwise the
// transaction rolls back and failure says why (the driver's first message, or the commit's).
bool CommitSave(ScopedTransaction& transaction, const StorageFailureScope& failures, std::string& failure);
