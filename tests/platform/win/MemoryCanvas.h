#pragma once

#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"

// A white memory bitmap of the given size selected into its own device context, for drawing tests.
class MemoryCanvas
{
public:
    MemoryCanvas(int width, int height)
        : dc(CreateCompatibleDC(nullptr)), bitmap(CreateCompatibleBitmap(nullptr, width, height))
    {
        SelectObject(dc, bitmap);
        const RECT all{0, 0, width, height};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~MemoryCanvas()
    {
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;

    HDC dc;
    HBITMAP bitmap;
};
