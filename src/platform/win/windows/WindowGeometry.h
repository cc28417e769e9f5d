#pragma once

#include "platform/win/windows/WindowRecord.h"

// Keeps a window's backing image, WM_SIZE and WM_MOVE in step with its widget's size and place.
class WindowGeometry {
public:
    // After the widget's size changed: resizes the image (keeping its pixels), invalidates the
    // uncovered part (all of it with CS_HREDRAW or CS_VREDRAW) and sends WM_SIZE once per new size.
    static void ClientResized(WindowRecord& record);
    // After the window may have moved: sends WM_MOVE once per new place of the client's top-left,
    // in the parent's client coordinates for a child window and in screen coordinates otherwise.
    static void ClientMoved(WindowRecord& record);
    static QImage NewBacking(QSize size);
    // The widget placed among the siblings: the frame when there is one, else the client widget.
    static QWidget* Outer(const WindowRecord& record);
    // The window's rectangle as the program places it, in its parent's client coordinates (the
    // screen's for a top-level window): the outer widget's, without a caption the layer draws around it.
    static QRect Placed(const WindowRecord& record);
    // Gives the window that rectangle. A window with a caption and no sizing border keeps the size it is
    // given: a window manager hears that it cannot be sized.
    static void Place(WindowRecord& record, const QRect& rect);
};
