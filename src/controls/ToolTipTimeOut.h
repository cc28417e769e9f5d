#pragma once

#include "platform/win/base/WinTypes.h"

// Asked every 100 ms while a cursor tooltip is armed: non-zero when the tooltip must go now. window
// is the window that carries the timer; x and y are the cursor in screen coordinates.
class ToolTipTimeOut
{
public:
    virtual ~ToolTipTimeOut() = default;
    virtual int TimeOut(HWND window, int x, int y) = 0;
};
