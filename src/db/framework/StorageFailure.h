#pragma once

#include <string>
#include <vector>

// Collects the first statement failure of a compound write (a whole save) on this thread, so
// that the writer can roll its transaction back and tell the user the driver's message. The
// brokers of the storage layer report every failure they pass on; failures a broker ignores
// (creation statements of an existing schema, existence probes) are not failures here.
class StorageFailureScope
{
public:
    StorageFailureScope();
    StorageFailureScope(const StorageFailureScope&) = delete;
    StorageFailureScope& operator=(const StorageFailureScope&) = delete;
    ~StorageFailureScope();

    bool Failed() const { return failed_; }
    // A failure other than a missing table or column, which some writes expect and pass over.
    bool FailedBeyondMissingTables() const { return realCode_ != 0; }
    int RealCode() const { return realCode_; }
    // The driver's message of the first failure other than a missing table or column.
    const std::string& RealText() const { return realText_; }
    int Code() const { return code_; }
    // The driver's message of the first failure.
    const std::string& Text() const { return text_; }

    void Record(int code, const char* text);
    // The rows whose change the write could not store, as the user reads them, in order.
    const std::vector<std::string>& Unsaved() const { return unsaved_; }
    void RecordUnsaved(const char* text) { unsaved_.emplace_back(text ? text : ""); }
    StorageFailureScope* Outer() const { return outer_; }

private:
    StorageFailureScope* outer_;
    bool failed_ = false;
    int code_ = 0;
    int realCode_ = 0;
    std::string text_;
    std::string realText_;
    std::vector<std::string> unsaved_;
};

// Hands a failure to every scope open on this thread; nothing happens without one.
void ReportStorageFailure(int code, const char* text);
// Hands every scope open on this thread a change that a write succeeded without storing (its
// row's id is another row's too); nothing happens without one.
void ReportUnsavedChange(const char* text);
