/*
 * Draws an XOR focus frame on the screen DC and clips the cursor; the destructor draws the same
 * frame again, which erases it.
 */
#include "interaction/gestures/ClippedFocusRect.h"

#include "platform/win/gdi/FrameDrawing.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/messages/Input.h"

ClippedFocusRect::ClippedFocusRect(CWnd* window, const RECT& focus, const RECT& clip)
    : focus_(focus), clip_(clip), screen_(GetDC(nullptr)), window_(window)
{
    DrawFocusRect(screen_, &focus_);
    // Read before ClipCursor replaces it.
    GetClipCursor(&savedClip_);
    ClipCursor(&clip_);
}

ClippedFocusRect::~ClippedFocusRect()
{
    ClipCursor(&savedClip_);
    DrawFocusRect(screen_, &focus_);
    ReleaseDC(nullptr, screen_);
}
