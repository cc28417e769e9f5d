#pragma once

#include "core/TimeSpan.h"
#include "graphics/Decorator.h"

class CWnd;

// Shows, around an assignment bar, where the bar goes while the assignment it is paired with
// moves. Visitors meet the bar. When the frame goes, the bar is back in its picture and the row
// is redrawn without the frame.
class OffsetFrame : public Decorator
{
public:
    // The window and row key name the row to redraw; the step is the assignment's length.
    OffsetFrame(CWnd* window, Graphic* bar, int rowKey, const TimeSpan& step);
    ~OffsetFrame() override;

    CWnd* GetWindow() const { return window_; }
    int GetRowKey() const { return rowKey_; }
    const TimeSpan& GetStep() const { return step_; }

private:
    CWnd* window_; // not owned
    int rowKey_;
    TimeSpan step_;
};
