/*
 * Maps between client points and days on one row and shows the band as an inverted frame. SetRowAt
 * must come first, since the other mappings use the row key it stores. Start draws the frame and
 * clips the cursor, Follow moves the frame, and End undoes both; drawnFrame_ remembers what is on
 * the screen so that it can be erased exactly.
 */
#include "interaction/gestures/DayBandFeedback.h"

#include "graphics/RectGeometry.h"
#include "graphics/pictures/RowMinutes.h"
#include "interaction/gestures/DayFromMinutes.h"
#include "interaction/gestures/DayUnderCursor.h"
#include "platform/mfc/CDC.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/base/Rect.h"
#include "platform/win/messages/Input.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/IPlanView.h"

#include <utility>

namespace
{
// The bar band of a row, in row units.
constexpr int BandTop = 40;
constexpr int BandBottom = 75;
constexpr int ScrollMargin = 8;
} // namespace

template <class TimeT>
DayBandFeedback<TimeT>::DayBandFeedback(IPlanView* view) : view_(view), frame_(view->GetWindow())
{
}

template <class TimeT> DayBandFeedback<TimeT>::~DayBandFeedback()
{
    End();
}

template <class TimeT> void DayBandFeedback<TimeT>::SetRowAt(int x, int y)
{
    POINT point{x, y};
    rowKey_ = view_->ClientToRow(point);
}

template <class TimeT> Day<TimeT> DayBandFeedback<TimeT>::DayAt(int x, int y)
{
    POINT point{x, y};
    // Called for its conversion of the point in place. The row it returns is dropped, so the day
    // is read on the pressed row even when the point lies over another.
    view_->ClientToRow(point);
    return DayAtRowPoint<TimeT>(*view_, rowKey_, point, view_->GetWindow());
}

template <class TimeT> RECT DayBandFeedback<TimeT>::FrameOf(const Days& days, int top)
{
    // The days become row units, then plan coordinates, then device pixels of the grid DC.
    RECT frame{RowMinutes(days.From()), top, RowMinutes(days.To()), BandBottom};
    view_->RowRectToPlan(rowKey_, frame);
    MappedWindowDC gridDC(view_->CreateGridDCSetup(), view_->GetWindow());
    gridDC->LPtoDP(&frame);
    Normalize(frame);
    return frame;
}

template <class TimeT> void DayBandFeedback<TimeT>::Start(const Days& days, const Days& period, int y)
{
    drawnFrame_ = FrameOf(days, BandTop);
    frame_.Toggle(drawnFrame_);
    shown_ = 1;
    GetClipCursor(&savedClip_);
    // Sideways only, along the line of the press, within the row's period.
    RECT clip = FrameOf(period, 0);
    // One pixel high: a press at y 120 gives 120 to 121, which stops vertical movement.
    clip.top = y;
    clip.bottom = y + 1;
    view_->GetWindow()->ClientToScreen(&clip);
    ClipCursor(&clip);
}

template <class TimeT> void DayBandFeedback<TimeT>::Follow(const Days& days)
{
    if (!shown_) return;
    const RECT frame = FrameOf(days, BandTop);
    // An unchanged frame is left alone, so moves within a day do not redraw it.
    if (EqualRect(&frame, &drawnFrame_)) return;
    frame_.Move(drawnFrame_, frame);
    drawnFrame_ = frame;
}

template <class TimeT> void DayBandFeedback<TimeT>::ToggleFrame()
{
    if (shown_) frame_.Toggle(drawnFrame_);
}

template <class TimeT> void DayBandFeedback<TimeT>::End()
{
    if (!shown_) return;
    // Makes a second call, such as the destructor's after an explicit End, do nothing; another
    // toggle would draw the frame again.
    shown_ = 0;
    frame_.Toggle(drawnFrame_);
    ClipCursor(&savedClip_);
}

template <class TimeT> RECT DayBandFeedback<TimeT>::CellsInside()
{
    RECT cells{};
    view_->GetCellAreaRect(cells);
    InflateRect(&cells, -ScrollMargin, -ScrollMargin);
    return cells;
}

template <class TimeT> int DayBandFeedback<TimeT>::CursorLeftOfCells()
{
    // The margin moves the edge inwards: with cells starting at 100, an x below 108 counts as
    // left.
    return CursorInClient(view_->GetWindow()).x < CellsInside().left ? 1 : 0;
}

template <class TimeT> int DayBandFeedback<TimeT>::CursorRightOfCells()
{
    return CursorInClient(view_->GetWindow()).x > CellsInside().right ? 1 : 0;
}

template class DayBandFeedback<Time>;
template class DayBandFeedback<TimeSpan>;
