#pragma once

#include "interaction/gestures/ScenarioActivated.h"
#include "interaction/tooltips/ToolTipTimerRegistry.h"

#include <memory>

// No hover tooltip in one view while it lives: the view's entry is out of the registry, and comes
// back with its pause state when the preventer goes.
class LocalToolTipPreventer : public ScenarioActivated
{
public:
    explicit LocalToolTipPreventer(HWND window);
    ~LocalToolTipPreventer() override;

private:
    std::unique_ptr<ToolTipTimerRegistry::Entry> entry_;
};
