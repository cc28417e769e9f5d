#pragma once

#include "controls/ToolTipTimeOut.h"

// Ends the tooltip as soon as the window under the cursor is no longer the timer's window.
class ClientToolTipTimeOut : public ToolTipTimeOut
{
public:
    int TimeOut(HWND window, int x, int y) override;
};
