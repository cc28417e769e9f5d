#pragma once

#include "core/framework/StatusProgress.h"

#include <string>

// Counts the saves of the open plan by their progress caption, while it lives.
class SaveLog : public StatusProgressDisplay
{
public:
    SaveLog() : previous_(GetThreadStatusProgressDisplay()) { SetThreadStatusProgressDisplay(this); }
    ~SaveLog() override { SetThreadStatusProgressDisplay(previous_); }
    SaveLog(const SaveLog&) = delete;
    SaveLog& operator=(const SaveLog&) = delete;
    void SetProgressText(const char* caption) override { saves += std::string(caption) == "Save plan"; }
    void BeginProgress(int, int) override {}
    void StepProgress() override {}
    void EndProgress() override {}
    int saves = 0;

private:
    StatusProgressDisplay* previous_;
};
