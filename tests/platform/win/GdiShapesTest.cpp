/*
 * Draws shapes, hatches, patterns, regions and turned text on a small memory bitmap and reads
 * pixels back to see where the colour went. The fixture gives each test a fresh canvas, so nothing
 * carries over from one test to another. A brush, pen or font that was selected is swapped for a
 * stock object before it is deleted, because GDI objects must not be deleted while a device
 * context uses them.
 */
#include "platform/win/Gdi.h"
#include "platform/win/GdiConstants.h"

#include "MemoryCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

constexpr COLORREF white = RGB(255, 255, 255);
constexpr COLORREF black = RGB(0, 0, 0);
constexpr COLORREF red = RGB(255, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 255);

// A 64 x 64 white memory bitmap to draw on.
class GdiShapesTest : public ::testing::Test
{
protected:
    MemoryCanvas canvas{64, 64};
    // Copied from the canvas, so the canvas must stay declared above it.
    HDC dc = canvas.dc;
};

TEST_F(GdiShapesTest, PolygonFillsItsInsideWithTheBrushAndOutlinesWithThePen)
{
    HBRUSH brush = CreateSolidBrush(red);
    HPEN pen = CreatePen(PS_SOLID, 1, blue);
    SelectObject(dc, brush);
    SelectObject(dc, pen);
    // The slanted side runs where x + y = 60. (20, 20) adds up to 40 and is inside, (45, 45) to 90
    // and is outside; (30, 10) and (10, 30) lie on the two straight sides.
    const POINT triangle[] = {{10, 10}, {50, 10}, {10, 50}};
    ASSERT_TRUE(Polygon(dc, triangle, 3));
    EXPECT_EQ(GetPixel(dc, 20, 20), red);
    EXPECT_EQ(GetPixel(dc, 30, 10), blue);
    EXPECT_EQ(GetPixel(dc, 10, 30), blue);
    EXPECT_EQ(GetPixel(dc, 45, 45), white); // beyond the slanted side
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(brush);
    DeleteObject(pen);
}

TEST_F(GdiShapesTest, WindingFillModeFillsTheMiddleOfASelfOverlappingStar)
{
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    // Without an outline the pixel in the middle depends on the fill alone.
    SelectObject(dc, GetStockObject(NULL_PEN));
    // The sides go round (32, 34) twice. Alternate mode, the default, leaves an even count open,
    // while winding mode fills wherever the count isn't zero.
    const POINT star[] = {{32, 2}, {50, 60}, {4, 22}, {60, 22}, {14, 60}};
    Polygon(dc, star, 5);
    EXPECT_EQ(GetPixel(dc, 32, 34), white) << "alternate leaves the middle open";
    SetPolyFillMode(dc, WINDING);
    Polygon(dc, star, 5);
    EXPECT_EQ(GetPixel(dc, 32, 34), black);
}

TEST_F(GdiShapesTest, EllipseStaysInsideItsBox)
{
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    ASSERT_TRUE(Ellipse(dc, 10, 10, 50, 40));
    EXPECT_EQ(GetPixel(dc, 30, 25), black);
    EXPECT_EQ(GetPixel(dc, 11, 11), white); // the box's corner lies outside the ellipse
    // The last pixel of the opposite corner, since the right and bottom edges at 50 and 40 are
    // left out.
    EXPECT_EQ(GetPixel(dc, 49, 39), white);
    EXPECT_EQ(GetPixel(dc, 30, 40), white); // the bottom edge is left out
    EXPECT_EQ(GetPixel(dc, 30, 10), black); // the top edge is drawn
}

TEST_F(GdiShapesTest, HatchBrushDrawsLinesInItsColourAndGapsInTheBackground)
{
    // A line every 8 pixels in the brush colour, the rows or columns between in the background colour.
    struct Case {
        int style;
        // True when the lines run across, so that the pixels have to be read down a column to
        // cross them.
        bool rows;
    };
    for (const Case& c : {Case{HS_HORIZONTAL, true}, Case{HS_VERTICAL, false}}) {
        HBRUSH hatch = CreateHatchBrush(c.style, red);
        // FillRect takes the colour of the gaps from the device context, so this has to be set
        // before filling.
        SetBkColor(dc, blue);
        RECT area{0, 0, 32, 32};
        FillRect(dc, &area, hatch);
        int lines = 0;
        int gaps = 0;
        for (int i = 0; i < 16; ++i) {
            const COLORREF pixel = c.rows ? GetPixel(dc, 3, i) : GetPixel(dc, i, 3);
            lines += pixel == red;
            gaps += pixel == blue;
        }
        // Sixteen pixels span two periods of 8, so there are two lines and 14 gaps wherever in the
        // period the pattern starts.
        EXPECT_EQ(lines, 2) << c.style;
        EXPECT_EQ(gaps, 14) << c.style;
        DeleteObject(hatch);
    }
    // A hatched rectangle in TRANSPARENT mode keeps what lies below in the gaps.
    HBRUSH diagonal = CreateHatchBrush(HS_FDIAGONAL, red);
    SelectObject(dc, diagonal);
    SelectObject(dc, GetStockObject(NULL_PEN));
    SetBkMode(dc, TRANSPARENT);
    RECT white64{0, 0, 64, 64};
    // Clears the hatches left by the loop, so that white pixels in the gaps can only come from
    // what lay below.
    FillRect(dc, &white64, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    Rectangle(dc, 0, 0, 32, 32);
    int redPixels = 0;
    int whitePixels = 0;
    for (int x = 0; x < 32; ++x) {
        const COLORREF pixel = GetPixel(dc, x, 5);
        redPixels += pixel == red;
        whitePixels += pixel == white;
    }
    // A diagonal crosses a row once every 8 pixels, so 32 pixels hold 4 red ones. The background
    // colour is still blue, so filled gaps would be missing from the white count.
    EXPECT_EQ(redPixels, 4);
    EXPECT_EQ(whitePixels, 28);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(diagonal);
}

TEST_F(GdiShapesTest, PatternBrushRepeatsTheBitmapFromTheDeviceOrigin)
{
    HDC tileDc = CreateCompatibleDC(nullptr);
    HBITMAP tile = CreateCompatibleBitmap(tileDc, 2, 2);
    SelectObject(tileDc, tile);
    SetPixel(tileDc, 0, 0, red);
    SetPixel(tileDc, 1, 0, blue);
    SetPixel(tileDc, 0, 1, blue);
    SetPixel(tileDc, 1, 1, red);
    // Deleting the context releases the bitmap, which is then free to be made into a brush and
    // deleted.
    DeleteDC(tileDc);
    HBRUSH pattern = CreatePatternBrush(tile);
    DeleteObject(tile); // the brush keeps its own copy
    RECT area{5, 5, 20, 20};
    FillRect(dc, &area, pattern);
    // The tile is red where x + y is even: (6, 6) falls on its pixel (0, 0), while (7, 6) and (5,
    // 6) fall on (1, 0), which is blue. (4, 6) lies left of the filled area.
    EXPECT_EQ(GetPixel(dc, 6, 6), red);
    EXPECT_EQ(GetPixel(dc, 7, 6), blue);
    EXPECT_EQ(GetPixel(dc, 5, 6), blue);
    EXPECT_EQ(GetPixel(dc, 4, 6), white);
    DeleteObject(pattern);
}

TEST_F(GdiShapesTest, RegionsCombineAndFill)
{
    HRGN a = CreateRectRgn(0, 0, 20, 20);
    HRGN b = CreateRectRgn(10, 10, 30, 30);
    // CombineRgn writes into an existing region, so an empty one is made to receive the results.
    HRGN result = CreateRectRgn(0, 0, 0, 0);
    struct Case {
        int mode;
        int kind;
        POINT in;
        POINT out;
    };
    // The squares overlap from 10 to 20 both ways. AND leaves that single rectangle, so it is
    // simple; the other modes leave shapes that need several rectangles. (25, 5) lies within the
    // box around both squares but in neither of them.
    const Case cases[] = {{RGN_AND, SIMPLEREGION, {15, 15}, {5, 5}},
                          {RGN_OR, COMPLEXREGION, {25, 25}, {25, 5}},
                          {RGN_XOR, COMPLEXREGION, {5, 5}, {15, 15}},
                          {RGN_DIFF, COMPLEXREGION, {5, 15}, {15, 15}}};
    for (const Case& c : cases) {
        EXPECT_EQ(CombineRgn(result, a, b, c.mode), c.kind) << c.mode;
        EXPECT_TRUE(PtInRegion(result, c.in.x, c.in.y)) << c.mode;
        EXPECT_FALSE(PtInRegion(result, c.out.x, c.out.y)) << c.mode;
    }
    // AND needs two sources, so a null second one is an error.
    EXPECT_EQ(CombineRgn(result, a, nullptr, RGN_AND), RGN_ERROR);
    const POINT diamond[] = {{32, 40}, {44, 52}, {32, 64}, {20, 52}};
    HRGN polygon = CreatePolygonRgn(diamond, 4, WINDING);
    RECT box;
    EXPECT_EQ(GetRgnBox(polygon, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 20);
    // The tip at y = 40 is a single point, so the first row of the region may be 40 or 41.
    EXPECT_LE(box.top, 41);
    EXPECT_GE(box.top, 40);
    HBRUSH brush = CreateSolidBrush(blue);
    FillRgn(dc, polygon, brush);
    EXPECT_EQ(GetPixel(dc, 32, 52), blue);
    // Inside the bounding box but outside the diamond, so this shows that the fill follows the
    // shape and not its box.
    EXPECT_EQ(GetPixel(dc, 21, 41), white);
    for (HGDIOBJ object : std::vector<HGDIOBJ>{a, b, result, polygon, brush})
        DeleteObject(object);
}

TEST_F(GdiShapesTest, EscapementTurnsTheText)
{
    LOGFONT font{};
    // A negative height asks for characters 12 pixels high, not for a line cell of that height.
    font.lfHeight = -12;
    // Escapement is in tenths of a degree, so 900 is a quarter turn.
    font.lfEscapement = 900; // upwards
    HFONT turned = CreateFontIndirect(&font);
    LOGFONT back{};
    ASSERT_EQ(GetObject(turned, sizeof back, &back), static_cast<int>(sizeof back));
    EXPECT_EQ(back.lfEscapement, 900);
    SelectObject(dc, turned);
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 30, 60, "MMMM", 4);
    // The text runs up from (30, 60): ink above the start, none to its right.
    auto inked = [this](RECT area) {
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (GetPixel(dc, x, y) != white) return true;
        return false;
    };
    EXPECT_TRUE(inked(RECT{28, 25, 45, 58}));
    // Text that wasn't turned would run to the right from x = 30, towards this box.
    EXPECT_FALSE(inked(RECT{46, 40, 64, 64}));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(turned);
}

} // namespace
