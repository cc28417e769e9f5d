/*
 * Forwards progress calls from long operations to the display registered for the calling thread,
 * and publishes feedback text as an event instead. The pointer is thread-local and not owned, so
 * whoever registered a display must unregister it before destroying it.
 */
#include "core/framework/StatusProgress.h"

#include "core/events/StatusBarFeedBackEvent.h"
#include "core/events/EventBus.h"

namespace
{
// The status bar belongs to the main window of a thread, so each thread sees its own.
thread_local StatusProgressDisplay* threadDisplay = nullptr;
}

void SetThreadStatusProgressDisplay(StatusProgressDisplay* display) { threadDisplay = display; }

StatusProgressDisplay* GetThreadStatusProgressDisplay() { return threadDisplay; }

void SetStatusProgressText(const char* caption)
{
    // A null caption reaches the display as an empty string.
    if (threadDisplay)
        threadDisplay->SetProgressText(caption ? caption : "");
}

void BeginStatusProgress(int lower, int upper)
{
    if (threadDisplay)
        threadDisplay->BeginProgress(lower, upper);
}

void StepStatusProgress()
{
    if (threadDisplay)
        threadDisplay->StepProgress();
}

void EndStatusProgress()
{
    if (threadDisplay)
        threadDisplay->EndProgress();
}

void PublishStatusBarFeedback(const char* text) { PublishEvent(new StatusBarFeedBackEvent(text)); }
