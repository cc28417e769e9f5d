#pragma once

#include "core/framework/ModelForward.h"
#include "core/projects/IProgress.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

#include <functional>
#include <vector>

// The progress of a plan project activity: entered by the user, reported by the work sheets
// registered on it, or derived from time alone.
class ProgressImp : public IProgress
{
public:
    // The periods of the work sheets of an activity within the open plan's period.
    using WorkSheetSource = std::function<std::vector<Range<Time>>(ProjectActivity<Time>& activity)>;

    // From the stored entered values; a start at 1980-01-01 00:00 means nothing was entered.
    ProgressImp(ProjectActivity<Time>& activity, const Time& from, const Time& to, int percent,
                const Time& date);
    ProgressImp(const ProgressImp&) = delete;
    ProgressImp& operator=(const ProgressImp&) = delete;
    // Leaves the progress event manager.
    ~ProgressImp() override;

    bool HasProgress() override;
    Time From() override;
    Time To() override;
    int Percent() override;
    Time Date() override;
    // The project's display name and the title; one buffer for all, valid until the next call.
    const char* Text() override;
    const ProgressRecord& ExpectedProgress(const Time& date) override;
    const ProgressRecord& ReportedProgress() override;
    ProgressRecord& EnteredProgress() override { return entered_; }
    // The entered record counts when its period is set and not inverted.
    void Commit() override;

    // Fills the reported record from the periods of the activity's work sheets; none leaves it.
    void ApplyWorkSheets(const std::vector<Range<Time>>& sheets);

    static void SetWorkSheetSource(WorkSheetSource source);
    // Makes every new plan activity carry a ProgressImp.
    static void Install();

private:
    const ProgressRecord& Shown() const { return entered_.valid ? entered_ : reported_; }

    ProjectActivity<Time>* activity_;
    ProgressRecord expected_;
    ProgressRecord reported_;
    ProgressRecord entered_;
};
