/*
 * Checks that load progress turns the times of loaded rows into steps of a status bar, one for
 * each day passed, using a display that records the calls. Begin sets the range and first day,
 * advancing steps up to the day of a row, and a restart moves the day back without touching the
 * steps already made.
 */
#include "db/framework/LoadProgress.h"
#include "core/framework/StatusProgress.h"
#include "core/time/Time.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Counts what reaches the status bar.
class RecordingDisplay : public StatusProgressDisplay
{
public:
    // Registers itself as this thread's display and takes itself out again when destroyed, so no
    // pointer to a dead display remains for the next test.
    RecordingDisplay() { SetThreadStatusProgressDisplay(this); }
    ~RecordingDisplay() override { SetThreadStatusProgressDisplay(nullptr); }
    void SetProgressText(const char* text) override { caption = text; }
    void BeginProgress(int lower, int upper) override
    {
        this->lower = lower;
        this->upper = upper;
    }
    void StepProgress() override { ++steps; }
    void EndProgress() override {}

    std::string caption;
    int lower = 0;
    int upper = 0;
    int steps = 0;
};

Time At(int day, int hour)
{
    Time t;
    return t.Set(2006, 5, day, hour, 0, 0);
}

} // namespace

TEST(LoadProgressTest, TheBarMovesOncePerDayPassed)
{
    RecordingDisplay bar;
    BeginLoadProgress("Get plan", At(1, 8), 31);
    EXPECT_EQ(bar.caption, "Get plan");
    EXPECT_EQ(bar.lower, 1);
    EXPECT_EQ(bar.upper, 31);
    AdvanceLoadProgress(At(1, 23));
    EXPECT_EQ(bar.steps, 0);
    // From day 1 to day 4 is three steps, although the hour is midnight: only the date counts.
    AdvanceLoadProgress(At(4, 0));
    EXPECT_EQ(bar.steps, 3);
    // A row before the cursor day moves nothing.
    AdvanceLoadProgress(At(2, 12));
    EXPECT_EQ(bar.steps, 3);
    // The duty side starts again from the first day; the counter goes on.
    RestartLoadProgressDay(At(1, 8));
    AdvanceLoadProgress(At(3, 6));
    // Three steps so far, plus two from day 1 to day 3.
    EXPECT_EQ(bar.steps, 5);
}

TEST(LoadProgressTest, TemplatesCountWholeDaysOfTheirOffsets)
{
    RecordingDisplay bar;
    BeginTemplateLoadProgress("Get template", TimeSpan(), 28);
    EXPECT_EQ(bar.upper, 28);
    // Twenty hours is still within day 0, so nothing moves.
    AdvanceTemplateLoadProgress(TimeSpan(0, 20, 0, 0));
    EXPECT_EQ(bar.steps, 0);
    AdvanceTemplateLoadProgress(TimeSpan(5, 3, 0, 0));
    EXPECT_EQ(bar.steps, 5);
    RestartTemplateLoadProgressDay(TimeSpan());
    AdvanceTemplateLoadProgress(TimeSpan(2, 0, 0, 0));
    // Five steps from before the restart plus two whole days after it.
    EXPECT_EQ(bar.steps, 7);
}
