#pragma once

#include "platform/win/base/Geometry.h"

class CWnd;

// The rubber band's and the selection drag's feedback: an inverting frame 3 pixels thick drawn
// straight on the view window, so drawing it twice in one place removes it.
class DragFrame
{
public:
    explicit DragFrame(CWnd* window) : window_(window) {}
    // Draws the frame where there is none, removes it where it is.
    void Toggle(const RECT& band);
    // Inverts only the difference between the frame at from and the frame at to.
    void Move(const RECT& from, const RECT& to);

private:
    CWnd* window_; // not owned
};

// The cursor position in the window's client coordinates.
POINT CursorInClient(CWnd* window);
