#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"

#include "../MemoryCanvas.h"

#include <gtest/gtest.h>

// Under a scaling mapping the clip box is the clip region's bounds in logical units at both
// corners, as the plan rows' captions test their visibility with it.
TEST(ClipBoxTest, TheClipBoxIsInLogicalUnitsUnderAScalingMapping)
{
    MemoryCanvas canvas{200, 200};
    const HDC dc = canvas.dc;
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 1440, 100, nullptr);
    SetViewportExtEx(dc, 96, 20, nullptr);
    SetWindowOrgEx(dc, 2880, 0, nullptr);
    SetViewportOrgEx(dc, 10, 5, nullptr);
    struct Case {
        bool clipped;
        RECT box;
    };
    // Unclipped: the 200 device pixels across and down; clipped: the logical rectangle given.
    const Case cases[] = {{false, {2880 - 150, -25, 2880 + 2850, 975}}, {true, {3600, 0, 4320, 50}}};
    for (const Case& c : cases) {
        if (c.clipped) IntersectClipRect(dc, 3600, 0, 4320, 50);
        RECT box{};
        EXPECT_NE(GetClipBox(dc, &box), RGN_ERROR);
        EXPECT_EQ(box.left, c.box.left) << c.clipped;
        EXPECT_EQ(box.top, c.box.top) << c.clipped;
        EXPECT_EQ(box.right, c.box.right) << c.clipped;
        EXPECT_EQ(box.bottom, c.box.bottom) << c.clipped;
    }
}
