/*
 * Helpers for gestures that draw on a row: they convert client points to item coordinates, draw an
 * inverting outline in the grid's mapping and check the mouse capture.
 */
#include "interaction/gestures/RowFeedback.h"

#include "platform/mfc/CDC.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/messages/Input.h"
#include "views/drawing/DCSetup.h"
#include "views/drawing/MappedWindowDC.h"
#include "views/planview/IPlanView.h"

POINT ClientToItem(IPlanView* view, int rowKey, const MappedWindowDC& itemDC, int x, int y)
{
    POINT origin{0, 0};
    view->RowToClient(rowKey, origin);
    POINT point{x - origin.x, y - origin.y};
    itemDC.GetDC().DPtoLP(&point);
    return point;
}

void XorOutline(IPlanView* view, int rowKey, RECT outline)
{
    MappedWindowDC gridDC(view->CreateGridDCSetup(), view->GetWindow());
    CDC& dc = gridDC.GetDC();
    // A white pen in XOR mode inverts the pixels under the line, which is why a second pass
    // restores them; the null brush leaves the inside untouched.
    const HGDIOBJ pen = dc.SelectStockObject(WHITE_PEN);
    const HGDIOBJ brush = dc.SelectStockObject(NULL_BRUSH);
    const int rop = dc.SetROP2(R2_XORPEN);
    view->RowRectToPlan(rowKey, outline);
    dc.Rectangle(&outline);
    dc.SetROP2(rop);
    if (brush) dc.SelectObject(brush);
    if (pen) dc.SelectObject(pen);
}

bool ViewLostCapture(IPlanView* view)
{
    CWnd* window = view->GetWindow();
    return !window || GetCapture() != window->m_hWnd;
}
