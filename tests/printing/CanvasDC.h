#pragma once

#include "../controls/Canvas.h"
#include "platform/mfc/CDC.h"

// A memory canvas seen through a CDC, which leaves the canvas its context.
class CanvasDC
{
public:
    CanvasDC(int width, int height) : canvas(width, height, RGB(255, 255, 255)) { dc.Attach(canvas.dc()); }
    ~CanvasDC() { dc.Detach(); }
    CanvasDC(const CanvasDC&) = delete;
    CanvasDC& operator=(const CanvasDC&) = delete;

    Canvas canvas;
    CDC dc;
};
