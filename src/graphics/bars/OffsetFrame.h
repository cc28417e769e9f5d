#pragma once

#include "core/time/TimeSpan.h"
#include "graphics/Decorator.h"

class CWnd;

// Shows, around an assignment bar, where the bar goes while the assignment it is paired with
// moves: a double red frame displaced by the offset. Visitors meet the bar. When the frame goes,
// the bar is back in its picture and the row is redrawn without the frame.
class OffsetFrame : public Decorator
{
public:
    // The window and row key name the row to redraw; the step is the assignment's length.
    OffsetFrame(CWnd* window, Graphic* bar, int rowKey, const TimeSpan& step);
    ~OffsetFrame() override;

    // Moves the frame by the offset (minutes, negative = earlier) scaled to the bar's width, and
    // asks for the area under the old and the new frame to be redrawn.
    void SetOffset(int offset);

    void Draw(CDC& dc) override;
    // The area to redraw: what is on the screen and where the frame goes next.
    RECT GetRect() override { return area_; }
    const RECT& GetFrame() const { return frame_; }

    CWnd* GetWindow() const { return window_; }
    int GetRowKey() const { return rowKey_; }
    const TimeSpan& GetStep() const { return step_; }

private:
    CWnd* window_; // not owned
    int rowKey_;
    TimeSpan step_;
    RECT area_{};
    RECT frame_{};
    bool first_ = true;
};
