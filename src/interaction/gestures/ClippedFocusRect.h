#pragma once

#include "platform/win/base/Geometry.h"
#include "platform/win/base/WinTypes.h"

class CWnd;

// While it lives, a dotted frame on the screen shows where a dragged bar may go and the cursor is
// kept inside the clip rectangle; both in screen coordinates. Deleting it removes the frame and
// puts back the clip that was in force before.
class ClippedFocusRect
{
public:
    ClippedFocusRect(CWnd* window, const RECT& focus, const RECT& clip);
    ClippedFocusRect(const ClippedFocusRect&) = delete;
    ClippedFocusRect& operator=(const ClippedFocusRect&) = delete;
    ~ClippedFocusRect();

    const RECT& GetFocusRect() const { return focus_; }
    const RECT& GetClipRect() const { return clip_; }
    CWnd* GetWindow() const { return window_; }

private:
    RECT focus_;
    RECT clip_;
    RECT savedClip_{};
    HDC screen_;
    CWnd* window_; // not owned
};
