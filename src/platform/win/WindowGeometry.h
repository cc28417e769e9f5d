#pragma once

#include "platform/win/WindowRecord.h"

// Keeps a window's backing image and WM_SIZE in step with its widget's size.
class WindowGeometry {
public:
    // After the widget's size changed: resizes the image (keeping its pixels), invalidates the
    // uncovered part (all of it with CS_HREDRAW or CS_VREDRAW) and sends WM_SIZE once per new size.
    static void ClientResized(WindowRecord& record);
    static QImage NewBacking(QSize size);
    // The widget placed among the siblings: the frame when there is one, else the client widget.
    static QWidget* Outer(const WindowRecord& record);
};
