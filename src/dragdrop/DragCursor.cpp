/*
 * Moves a picture over the screen by saving the pixels it will cover in a memory bitmap and
 * blitting them back later. Begin must come first, as MoveTo does nothing without the memory
 * context. The first MoveTo only saves and draws; later ones restore first.
 */
#include "dragdrop/DragCursor.h"

#include "platform/mfc/CWnd.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/windows/Window.h"

#include <algorithm>
#include <utility>

DragCursor::~DragCursor()
{
    End();
}

void DragCursor::Begin()
{
    End();
    // Held until End: what is drawn on the screen lasts only while a screen context is open.
    screen_ = GetDC(nullptr);
    if (!screen_) return;
    memory_ = CreateCompatibleDC(screen_);
    size_ = Measure(screen_);
    bitmap_ = CreateCompatibleBitmap(screen_, std::max<LONG>(1, size_.cx), std::max<LONG>(1, size_.cy));
    previous_ = SelectObject(memory_, bitmap_);
    nothingSaved_ = 1;
}

void DragCursor::MoveTo(CWnd* window, POINT client)
{
    if (!memory_ || !window) return;
    POINT point = client;
    if (!::ClientToScreen(window->m_hWnd, &point)) return;
    // Integer halves: a 33-pixel width at x 100 starts at 84.
    const POINT topLeft{point.x - size_.cx / 2, point.y - size_.cy / 2};
    if (!nothingSaved_) {
        if (topLeft.x == saved_.x && topLeft.y == saved_.y) return;
        // Restoring comes before the next save; otherwise an overlapping move would save the old
        // picture as background.
        BitBlt(screen_, saved_.x, saved_.y, size_.cx, size_.cy, memory_, 0, 0, SRCCOPY);
    }
    saved_ = topLeft;
    nothingSaved_ = 0;
    BitBlt(memory_, 0, 0, size_.cx, size_.cy, screen_, saved_.x, saved_.y, SRCCOPY);
    Draw(screen_, GetScreenRect());
}

void DragCursor::End()
{
    if (!memory_) {
        if (screen_) ReleaseDC(nullptr, std::exchange(screen_, nullptr));
        return;
    }
    if (!nothingSaved_) BitBlt(screen_, saved_.x, saved_.y, size_.cx, size_.cy, memory_, 0, 0, SRCCOPY);
    // The bitmap must be out of the context before DeleteObject can free it.
    SelectObject(memory_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(memory_);
    ReleaseDC(nullptr, screen_);
    screen_ = nullptr;
    memory_ = nullptr;
    bitmap_ = nullptr;
    previous_ = nullptr;
    nothingSaved_ = 1;
}

RECT DragCursor::GetScreenRect() const
{
    return RECT{saved_.x, saved_.y, saved_.x + size_.cx, saved_.y + size_.cy};
}
