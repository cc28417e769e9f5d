#pragma once

#include "interaction/gestures/DayFromMinutes.h"
#include "platform/mfc/CDC.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/IPlanView.h"

// The day at a point given in the coordinates of the row `row`, read through that row's item mapping.
template <class TimeT> Day<TimeT> DayAtRowPoint(IPlanView& view, int row, POINT point, CWnd* window)
{
    MappedWindowDC itemDC(view.CreateItemDCSetup(row), window);
    itemDC->DPtoLP(&point);
    return DayFromMinutes<TimeT>(point.x);
}

// The day under a cursor point of the client area on the time line of the row `row`: the point is
// taken relative to that row's origin, wherever the cursor is.
template <class TimeT> Day<TimeT> DayUnderCursor(IPlanView& view, int row, POINT client, CWnd* window)
{
    POINT origin{0, 0};
    view.RowToClient(row, origin);
    return DayAtRowPoint<TimeT>(view, row, POINT{client.x - origin.x, client.y - origin.y}, window);
}
