#pragma once

#include "core/framework/SimpleString.h"
#include "platform/win/base/Geometry.h"

class ToolTipFactory;

// A view's answer to a resting mouse: whether a tooltip belongs at a client point, and if so its
// text, its offset from the cursor and the factory of its window (none for the default one).
class OnToolTipTimeOut
{
public:
    OnToolTipTimeOut() = default;
    OnToolTipTimeOut(const OnToolTipTimeOut&) = delete;
    OnToolTipTimeOut& operator=(const OnToolTipTimeOut&) = delete;
    virtual ~OnToolTipTimeOut();

    // Nonzero when there is a tooltip at the point, after filling the text, offset and factory.
    virtual int FindToolTip(POINT* point) = 0;

    const char* GetText() const { return text_.Chars(); }
    POINT GetOffset() const { return offset_; }
    // The caller owns the factory from now on.
    ToolTipFactory* TakeFactory();

protected:
    SimpleString text_;
    POINT offset_{};
    ToolTipFactory* factory_ = nullptr;
};
