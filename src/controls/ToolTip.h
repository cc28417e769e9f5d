#pragma once

#include "platform/win/base/WinTypes.h"

// A text shown next to a screen point. The placement code says on which side of the point it goes
// (0 below and right; see ToolTipWindow for the others).
class ToolTip
{
public:
    virtual ~ToolTip() = default;
    // The first appearance; the same as MoveTo.
    virtual void Show(POINT point, int placement) = 0;
    virtual void MoveTo(POINT point, int placement) = 0;
    virtual void Hide() = 0;
    virtual void SetText(const char* text) = 0;
};
