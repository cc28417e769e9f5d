#pragma once

#include "platform/win/base/WinTypes.h"

#include <QMargins>
#include <QRect>
#include <QString>

class QPainter;

// The caption and borders of an owned top-level window with a caption (WS_CAPTION) where no window
// manager draws them: the layer draws them itself, and a drag on them moves or sizes the window.
// They lie outside the window's rectangle, as a window manager's frame does, so the rectangle the
// program gives and reads (CreateWindowEx, MoveWindow, GetWindowRect) is the client area with and
// without a window manager: dialog templates, client coordinates and placements come out the same.
class WindowCaption
{
public:
    // An owned top-level window with a caption; the main window is placed as the planner left it and
    // keeps the whole screen without a window manager.
    static bool Captioned(DWORD style, HWND owner);
    // Whether a window about to be made gets the layer's caption: one with a caption, while no window
    // manager runs. A window manager that starts later leaves such a window undecorated (it asks for no
    // frame), so the layer's caption stays its only one; the windows made from then on get the manager's.
    static bool Wanted(DWORD style, HWND owner);
    // WS_THICKFRAME: the borders size the window; without it the window keeps its size.
    static bool Sizable(DWORD style);
    // The frame around the client area: the borders on every side and the caption above.
    static QMargins Margins(DWORD style);
    // What a point of a frame of the given size is (HTCAPTION, HTCLOSE, HTLEFT to HTBOTTOMRIGHT,
    // HTBORDER), in the frame's own coordinates; HTCLIENT inside the margins.
    static LRESULT HitTest(DWORD style, QSize frame, QPoint at);
    // The window's client rectangle after a drag by the offset on the part of the frame it was
    // pressed on, from the rectangle it had at the press.
    static QRect Dragged(LRESULT hit, const QRect& start, QPoint offset);
    // Draws the borders, the caption with the title and, with a window menu (WS_SYSMENU), the close box.
    static void Paint(QPainter& painter, DWORD style, QSize frame, const QString& title, bool active);

private:
    static QRect CloseBox(DWORD style, QSize frame);
};
