/*
 * Shows a focus rectangle on the screen and confines the mouse pointer for the object's lifetime.
 */
#include "interaction/ClippedFocusRect.h"

#include "platform/win/FrameDrawing.h"
#include "platform/win/Gdi.h"
#include "platform/win/Input.h"

ClippedFocusRect::ClippedFocusRect(CWnd* window, const RECT& focus, const RECT& clip)
    : focus_(focus), clip_(clip), screen_(GetDC(nullptr)), window_(window)
{
    DrawFocusRect(screen_, &focus_);
    // Must come before the new clip is set, or the destructor would restore the wrong one.
    GetClipCursor(&savedClip_);
    ClipCursor(&clip_);
}

ClippedFocusRect::~ClippedFocusRect()
{
    ClipCursor(&savedClip_);
    // DrawFocusRect works by XOR, so drawing the same rectangle again erases it.
    DrawFocusRect(screen_, &focus_);
    ReleaseDC(nullptr, screen_);
}
