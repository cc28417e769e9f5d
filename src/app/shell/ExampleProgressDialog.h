#pragma once

#include "core/framework/StatusProgress.h"
#include "platform/mfc/CDialog.h"

#include <chrono>

// While start-up writes the example database there is no main window and no status bar yet: this
// small window stands in for them, above the splash. It shows the step that runs and the step's
// own progress, which the long operations report to the thread's status progress display.
class ExampleProgressDialog : public CDialog, public StatusProgressDisplay
{
public:
    static constexpr int StepId = 101;
    static constexpr int CaptionId = 102;
    static constexpr int BarId = 103;

    // Shown at once, centred on the screen; the thread's progress display until destroyed.
    explicit ExampleProgressDialog(HWND owner);
    ~ExampleProgressDialog() override;

    void ShowStep(const char* step);

    void SetProgressText(const char* caption) override;
    void BeginProgress(int lower, int upper) override;
    void StepProgress() override;
    void EndProgress() override;

private:
    // Lets the window system show the window, at most ten times a second.
    void Refresh(bool now = false);

    StatusProgressDisplay* previous_;
    int position_ = 0;
    std::chrono::steady_clock::time_point shown_;
};
