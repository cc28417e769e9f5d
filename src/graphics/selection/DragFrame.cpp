/*
 * Draws and moves the inverting frame through a device context that lives for one call.
 */
#include "graphics/selection/DragFrame.h"

#include "platform/mfc/CClientDC.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/messages/Input.h"

namespace
{
constexpr SIZE Thickness{3, 3};
}

void DragFrame::Toggle(const RECT& band)
{
    CClientDC dc(window_);
    // A previous frame of zero thickness covers no pixels, so exactly one frame is inverted.
    dc.DrawDragRect(&band, Thickness, &band, SIZE{0, 0});
}

void DragFrame::Move(const RECT& from, const RECT& to)
{
    CClientDC dc(window_);
    dc.DrawDragRect(&to, Thickness, &from, Thickness);
}

POINT CursorInClient(CWnd* window)
{
    POINT cursor{};
    GetCursorPos(&cursor);
    window->ScreenToClient(&cursor);
    return cursor;
}
