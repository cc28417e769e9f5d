#pragma once

#include "core/time/Day.h"
#include "core/time/Range.h"
#include "graphics/selection/DragFrame.h"
#include "platform/win/base/Geometry.h"

class IPlanView;

// What the gestures that draw whole days along one row share: the day under a point of the
// pressed row, the inverted frame over the days on the bar band, the cursor held to the row's
// line within its period, and whether the cursor nears the cells' left or right edge.
template <class TimeT> class DayBandFeedback
{
public:
    using Days = Range<Day<TimeT>>;

    explicit DayBandFeedback(IPlanView* view);
    DayBandFeedback(const DayBandFeedback&) = delete;
    DayBandFeedback& operator=(const DayBandFeedback&) = delete;
    // Ended early, it still takes its frame away and frees the cursor.
    ~DayBandFeedback();

    // At the gesture's start: the grid row under the point becomes the band's row.
    void SetRowAt(int x, int y);
    int GetRowKey() const { return rowKey_; }
    Day<TimeT> DayAt(int x, int y);

    // Draws the frame over the days, holds the cursor to the line y within the period.
    void Start(const Days& days, const Days& period, int y);
    // The frame moves over the days.
    void Follow(const Days& days);
    // Inverts the frame where it was last drawn: takes it away or puts it back.
    void ToggleFrame();
    // Takes the frame away and gives the cursor its clip back; once.
    void End();

    const RECT& GetFrame() const { return drawnFrame_; }
    int CursorLeftOfCells();
    int CursorRightOfCells();

private:
    RECT FrameOf(const Days& days, int top);
    RECT CellsInside();

    IPlanView* view_; // not owned
    DragFrame frame_;
    int rowKey_ = 0;
    int shown_ = 0;
    RECT drawnFrame_{};
    RECT savedClip_{};
};

extern template class DayBandFeedback<Time>;
extern template class DayBandFeedback<TimeSpan>;
