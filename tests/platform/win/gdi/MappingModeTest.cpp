#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"

#include "../MemoryCanvas.h"

#include <gtest/gtest.h>

namespace
{

class MappingModeTest : public ::testing::Test
{
protected:
    POINT ToDevice(POINT p) const
    {
        LPtoDP(dc, &p, 1);
        return p;
    }
    POINT ToLogical(POINT p) const
    {
        DPtoLP(dc, &p, 1);
        return p;
    }
    MemoryCanvas canvas{200, 200};
    HDC dc = canvas.dc;
};

TEST_F(MappingModeTest, AnisotropicMapsWindowOntoViewport)
{
    // Minutes to pixels as a plan grid maps them: 1440 minutes across 96 pixels, 100 units a row.
    EXPECT_EQ(SetMapMode(dc, MM_ANISOTROPIC), MM_TEXT);
    SetWindowExtEx(dc, 1440, 100, nullptr);
    SetViewportExtEx(dc, 96, 20, nullptr);
    SetWindowOrgEx(dc, 2880, 0, nullptr);
    SetViewportOrgEx(dc, 10, 5, nullptr);
    struct Case {
        POINT logical;
        POINT device;
    };
    const Case cases[] = {{{2880, 0}, {10, 5}}, {{4320, 100}, {106, 25}}, {{3600, 50}, {58, 15}}};
    for (const Case& c : cases) {
        const POINT d = ToDevice(c.logical);
        EXPECT_EQ(d.x, c.device.x);
        EXPECT_EQ(d.y, c.device.y);
        const POINT l = ToLogical(d);
        EXPECT_EQ(l.x, c.logical.x);
        EXPECT_EQ(l.y, c.logical.y);
    }
    SIZE extent;
    GetWindowExtEx(dc, &extent);
    EXPECT_EQ(extent.cx, 1440);
    GetViewportExtEx(dc, &extent);
    EXPECT_EQ(extent.cy, 20);
    // Drawing goes through the same mapping.
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 2880, 0, 3600, 50);
    SetMapMode(dc, MM_TEXT);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    EXPECT_EQ(GetPixel(dc, 30, 10), RGB(0, 0, 0));
    EXPECT_NE(GetPixel(dc, 70, 10), RGB(0, 0, 0));
}

TEST_F(MappingModeTest, LometricCountsTenthsOfMillimetresUpwards)
{
    SetMapMode(dc, MM_LOMETRIC);
    EXPECT_EQ(GetMapMode(dc), MM_LOMETRIC);
    // 96 pixels an inch: 254 units are 96 pixels, and y grows upwards.
    const POINT d = ToDevice(POINT{254, -254});
    EXPECT_EQ(d.x, 96);
    EXPECT_EQ(d.y, 96);
    const POINT l = ToLogical(POINT{48, 48});
    EXPECT_EQ(l.x, 127);
    EXPECT_EQ(l.y, -127);
    // Extents cannot be set in a fixed mode.
    SetWindowExtEx(dc, 5, 5, nullptr);
    EXPECT_EQ(ToDevice(POINT{254, 0}).x, 96);
    // Back to pixels, the extents are one to one again.
    SetMapMode(dc, MM_TEXT);
    EXPECT_EQ(ToDevice(POINT{254, -254}).y, -254);
}

TEST_F(MappingModeTest, IsotropicKeepsUnitsSquare)
{
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, 100, 100, nullptr);
    SetViewportExtEx(dc, 200, 50, nullptr);
    SIZE viewport;
    GetViewportExtEx(dc, &viewport);
    EXPECT_EQ(viewport.cx, 50);
    EXPECT_EQ(viewport.cy, 50);
}

} // namespace
