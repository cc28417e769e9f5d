#pragma once

// The progress bar and feedback text of the main window's status bar. Long operations drive
// it through the free functions below; they do nothing while the calling thread has no status
// bar (start-up, worker threads, tests without a frame).
class StatusProgressDisplay
{
public:
    virtual ~StatusProgressDisplay() = default;
    // The caption shown by the next BeginProgress.
    virtual void SetProgressText(const char* caption) = 0;
    virtual void BeginProgress(int lower, int upper) = 0;
    virtual void StepProgress() = 0;
    virtual void EndProgress() = 0;
};

// The main frame registers its status bar for the thread it runs on; null unregisters.
void SetThreadStatusProgressDisplay(StatusProgressDisplay* display);
StatusProgressDisplay* GetThreadStatusProgressDisplay();

void SetStatusProgressText(const char* caption);
void BeginStatusProgress(int lower, int upper);
void StepStatusProgress();
void EndStatusProgress();

// Publishes StatusBarFeedBackEvent with the text.
void PublishStatusBarFeedback(const char* text);
