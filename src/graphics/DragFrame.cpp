/*
 * Draws the drag frame straight onto the window and helps with the cursor during a drag.
 * DrawDragRect inverts pixels, so drawing the same frame twice removes it.
 */
#include "graphics/DragFrame.h"

#include "platform/mfc/CClientDC.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/Input.h"

namespace
{
constexpr SIZE Thickness{3, 3};
}

void DragFrame::Toggle(const RECT& band)
{
    CClientDC dc(window_);
    // The previous frame has zero thickness and adds nothing, so this call inverts just the band's
    // frame: once to show, again to hide.
    dc.DrawDragRect(&band, Thickness, &band, SIZE{0, 0});
}

void DragFrame::Move(const RECT& from, const RECT& to)
{
    CClientDC dc(window_);
    // Only the difference between the frames is inverted; from must be the band now on screen, or
    // remains of it stay behind.
    dc.DrawDragRect(&to, Thickness, &from, Thickness);
}

void RestoreCursorClip(const RECT& saved)
{
    // A saved area at least 536870912 wide or high counts as no limit, so the clip is lifted; 1920
    // by 1080 is restored as it was.
    constexpr LONG Unbounded = 1L << 29;
    if (saved.right - saved.left >= Unbounded || saved.bottom - saved.top >= Unbounded)
        ClipCursor(nullptr);
    else
        ClipCursor(&saved);
}

POINT CursorInClient(CWnd* window)
{
    POINT cursor{};
    GetCursorPos(&cursor);
    window->ScreenToClient(&cursor);
    return cursor;
}
