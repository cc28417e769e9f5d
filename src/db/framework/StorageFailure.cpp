/*
 * Links the open scopes of a thread into a chain, innermost first, and hands each report to all of
 * them, so an outer save also learns of a nested write's failure. Scopes must close in reverse
 * order of opening.
 */
#include "db/framework/StorageFailure.h"

#include "db/framework/TableHelpers.h"

namespace
{

thread_local StorageFailureScope* innermost = nullptr;

} // namespace

StorageFailureScope::StorageFailureScope() : outer_(innermost)
{
    innermost = this;
}

StorageFailureScope::~StorageFailureScope()
{
    innermost = outer_;
}

void StorageFailureScope::Record(int code, const char* text)
{
    if (realCode_ == 0 && !IsMissingTableOrColumn(text)) {
        // A code of 0 becomes -1, because zero in realCode_ means that no such failure was met.
        realCode_ = code != 0 ? code : -1;
        realText_ = text ? text : "";
    }
    if (failed_) return;
    failed_ = true;
    code_ = code;
    text_ = text ? text : "";
}

void ReportStorageFailure(int code, const char* text)
{
    for (StorageFailureScope* scope = innermost; scope; scope = scope->Outer())
        scope->Record(code, text);
}

void ReportUnsavedChange(const char* text)
{
    for (StorageFailureScope* scope = innermost; scope; scope = scope->Outer())
        scope->RecordUnsaved(text);
}
