/*
 * Passes progress queries to an owned implementation and answers with neutral values when there is
 * none. The implementation is fixed at construction, so each call only has to test imp_ for null.
 */
#pragma once

#include "core/framework/Dirty.h"
#include "core/framework/ModelForward.h"
#include "core/projects/IProgress.h"

#include <memory>

// The progress of a project activity, forwarded to its progress implementation. Template
// activities have none: they never have progress.
template <class TimeT> class Progress : public Dirty, public IProgress
{
public:
    using ActivityT = ProjectActivity<TimeT>;

    // With the stored entered values.
    Progress(ActivityT* activity, const Time& from, const Time& to, int percent, const Time& date);
    // Nothing entered.
    explicit Progress(ActivityT* activity);

    bool HasProgress() override { return imp_ && imp_->HasProgress(); }
    Time From() override { return imp_ ? imp_->From() : Time(); }
    Time To() override { return imp_ ? imp_->To() : Time(); }
    int Percent() override { return imp_ ? imp_->Percent() : 0; }
    Time Date() override { return imp_ ? imp_->Date() : Time(); }
    const char* Text() override { return imp_ ? imp_->Text() : ""; }
    const ProgressRecord& ExpectedProgress(const Time& date) override
    {
        // The result is a reference, so the fallback has to be a member; a temporary would be gone
        // before the caller could read it.
        return imp_ ? imp_->ExpectedProgress(date) : none_;
    }
    const ProgressRecord& ReportedProgress() override { return imp_ ? imp_->ReportedProgress() : none_; }
    // The fallback is handed out writable here and is the same object that the expected and
    // reported calls return.
    ProgressRecord& EnteredProgress() override { return imp_ ? imp_->EnteredProgress() : none_; }
    void Commit() override
    {
        if (imp_) imp_->Commit();
    }

    ActivityT* GetActivity() const { return activity_; }
    bool HasImplementation() const { return imp_ != nullptr; }
    // Ownership stays here, so the pointer must not be deleted or kept beyond this object.
    IProgress* Implementation() const { return imp_.get(); }

private:
    std::unique_ptr<IProgress> imp_;
    ActivityT* activity_;
    // Answered where there is no implementation.
    ProgressRecord none_;
};

// Including files rely on the instantiations in Progress.cpp; a further TimeT would need a line in
// both places.
extern template class Progress<Time>;
extern template class Progress<TimeSpan>;
