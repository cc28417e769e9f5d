#include "dragdrop/InfoDragCursor.h"

#include "platform/mfc/CWnd.h"

void InfoDragCursor::Begin()
{
    begun_ = true;
    shown_ = false;
}

void InfoDragCursor::MoveTo(CWnd* window, POINT client)
{
    if (!begun_ || !window) return;
    POINT screen = client;
    window->ClientToScreen(&screen);
    const LONG width = box_.right - box_.left;
    const LONG height = box_.bottom - box_.top;
    const POINT topLeft{screen.x - width / 2, screen.y - height / 2};
    screenRect_ = RECT{topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height};
    shown_ = true;
}

void InfoDragCursor::End()
{
    begun_ = false;
    shown_ = false;
}
