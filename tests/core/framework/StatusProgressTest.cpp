/*
 * Checks that status calls reach the display set for the calling thread, and that feedback text
 * reaches subscribers as events. RecordingDisplay turns each call into a piece of one string, so a
 * single comparison covers the calls, their arguments and their order. FeedbackPane keeps the last
 * text it was sent.
 */
#include "core/events/StatusBarFeedBackEvent.h"
#include "core/framework/StatusProgress.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace
{

class RecordingDisplay : public StatusProgressDisplay
{
public:
    void SetProgressText(const char* caption) override { log += std::string("text ") + caption + ";"; }
    void BeginProgress(int lower, int upper) override
    {
        log += "begin " + std::to_string(lower) + ".." + std::to_string(upper) + ";";
    }
    void StepProgress() override { log += "step;"; }
    void EndProgress() override { log += "end;"; }
    std::string log;
};

TEST(StatusProgressTest, OperationsReachTheThreadsDisplayOnly)
{
    RecordingDisplay display;
    SetThreadStatusProgressDisplay(&display);
    SetStatusProgressText("Allocate");
    BeginStatusProgress(0, 42);
    StepStatusProgress();
    // Another thread has no main window: its calls go nowhere.
    std::thread([] {
        BeginStatusProgress(0, 1);
        StepStatusProgress();
        EndStatusProgress();
    }).join();
    EndStatusProgress();
    // The display is a local, so it is taken out before it goes; the step that follows must add
    // nothing to the log.
    SetThreadStatusProgressDisplay(nullptr);
    StepStatusProgress();
    EXPECT_EQ(display.log, "text Allocate;begin 0..42;step;end;");
}

class FeedbackPane : public EventSubscriber
{
public:
    FeedbackPane()
    {
        AddEntry(new TypedOnEventEntry<FeedbackPane, StatusBarFeedBackEvent>(this, &FeedbackPane::OnFeedback));
    }
    void OnFeedback(StatusBarFeedBackEvent* event) { text = event->GetText(); }
    std::string text;
};

TEST(StatusProgressTest, FeedbackTextIsPublishedAsACopy)
{
    FeedbackPane pane;
    std::string gesture = "Move activity";
    PublishStatusBarFeedback(gesture.c_str());
    // The pane holds its own string by now, so changing the source must not show through.
    gesture = "changed";
    EXPECT_EQ(pane.text, "Move activity");
    // A null text arrives as an empty one and replaces the previous text.
    PublishStatusBarFeedback(nullptr);
    EXPECT_EQ(pane.text, "");
}

} // namespace
