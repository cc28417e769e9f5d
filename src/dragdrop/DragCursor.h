#pragma once

#include "platform/win/base/Geometry.h"
#include "platform/win/base/WinTypes.h"

class CWnd;

// A small picture that follows the mouse during a gesture, painted straight onto the screen. It
// keeps a copy of the screen area it covers and puts it back when it moves on or ends.
class DragCursor
{
public:
    DragCursor() = default;
    DragCursor(const DragCursor&) = delete;
    DragCursor& operator=(const DragCursor&) = delete;
    // Puts the screen back if it is still shown.
    virtual ~DragCursor();

    // Measures the picture and prepares the copy of the screen; nothing is shown yet.
    void Begin();
    // Centres the picture on the point, in the window's client coordinates.
    void MoveTo(CWnd* window, POINT client);
    // Puts the screen back and frees the copy.
    void End();

    bool IsShown() const { return memory_ && !nothingSaved_; }
    // Where the picture is on the screen while it is shown.
    RECT GetScreenRect() const;

protected:
    virtual SIZE Measure(HDC dc) = 0;
    virtual void Draw(HDC dc, const RECT& rect) = 0;

private:
    SIZE size_{};
    int nothingSaved_ = 1;
    POINT saved_{};
    HDC screen_ = nullptr;
    HDC memory_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};
