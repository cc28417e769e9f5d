#pragma once

#include "interaction/gestures/ScenarioActivated.h"

// No hover tooltip in any plan view while it lives.
class GlobalToolTipPreventer : public ScenarioActivated
{
public:
    GlobalToolTipPreventer();
    ~GlobalToolTipPreventer() override;
};
