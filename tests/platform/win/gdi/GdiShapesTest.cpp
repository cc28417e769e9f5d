/*
 * Checks fills, outlines, hatches, patterns, regions and turned text by reading pixels back from a
 * white memory bitmap. The closed shapes get a full comparison: Coverage draws a shape in the
 * plain copying mode and maps its fill and outline, and the mixed test works out from that map
 * what a drawing mode must leave on a two-coloured background. This rests on the map and the
 * snapshots having the same 64 x 64 size and the same row-by-row order, so that one index means
 * one pixel in both.
 */
#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include "../MemoryCanvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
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
    HDC dc = canvas.dc;
};

TEST_F(GdiShapesTest, PolygonFillsItsInsideWithTheBrushAndOutlinesWithThePen)
{
    HBRUSH brush = CreateSolidBrush(red);
    HPEN pen = CreatePen(PS_SOLID, 1, blue);
    SelectObject(dc, brush);
    SelectObject(dc, pen);
    const POINT triangle[] = {{10, 10}, {50, 10}, {10, 50}};
    ASSERT_TRUE(Polygon(dc, triangle, 3));
    // The slanted side is the line x + y = 60. (20, 20) sums to 40 and lies inside, (45, 45) sums
    // to 90 and lies outside.
    EXPECT_EQ(GetPixel(dc, 20, 20), red);
    EXPECT_EQ(GetPixel(dc, 30, 10), blue);
    EXPECT_EQ(GetPixel(dc, 10, 30), blue);
    EXPECT_EQ(GetPixel(dc, 45, 45), white); // beyond the slanted side
    // An object must not be deleted while a context has it selected, so stock objects take the
    // places of the brush and the pen first.
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(brush);
    DeleteObject(pen);
}

TEST_F(GdiShapesTest, WindingFillModeFillsTheMiddleOfASelfOverlappingStar)
{
    SelectObject(dc, GetStockObject(BLACK_BRUSH));
    SelectObject(dc, GetStockObject(NULL_PEN));
    // The five points join every other tip of the star, so the outline runs round the middle
    // twice. A crossing count of two is even, which alternate mode leaves open; a winding number
    // of two is not zero, which winding mode fills.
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
    // Right and bottom are exclusive: the shape may use columns 10 to 49 and rows 10 to 39. The
    // pen is black by default like the brush, so outline and fill read the same.
    ASSERT_TRUE(Ellipse(dc, 10, 10, 50, 40));
    EXPECT_EQ(GetPixel(dc, 30, 25), black);
    EXPECT_EQ(GetPixel(dc, 11, 11), white); // the box's corner lies outside the ellipse
    EXPECT_EQ(GetPixel(dc, 49, 39), white);
    EXPECT_EQ(GetPixel(dc, 30, 40), white); // the bottom edge is left out
    EXPECT_EQ(GetPixel(dc, 30, 10), black); // the top edge is drawn
}

TEST_F(GdiShapesTest, HatchBrushDrawsLinesInItsColourAndGapsInTheBackground)
{
    // A line every 8 pixels in the brush colour, the rows or columns between in the background colour.
    struct Case {
        int style;
        bool rows;
    };
    for (const Case& c : {Case{HS_HORIZONTAL, true}, Case{HS_VERTICAL, false}}) {
        HBRUSH hatch = CreateHatchBrush(c.style, red);
        SetBkColor(dc, blue);
        RECT area{0, 0, 32, 32};
        FillRect(dc, &area, hatch);
        int lines = 0;
        int gaps = 0;
        // Sixteen pixels taken across the lines span two periods of 8, which gives 2 line pixels
        // and 14 gap pixels wherever in the period the pattern starts.
        for (int i = 0; i < 16; ++i) {
            const COLORREF pixel = c.rows ? GetPixel(dc, 3, i) : GetPixel(dc, i, 3);
            lines += pixel == red;
            gaps += pixel == blue;
        }
        EXPECT_EQ(lines, 2) << c.style;
        EXPECT_EQ(gaps, 14) << c.style;
        DeleteObject(hatch);
    }
    // A hatched rectangle in TRANSPARENT mode keeps what lies below in the gaps.
    HBRUSH diagonal = CreateHatchBrush(HS_FDIAGONAL, red);
    SelectObject(dc, diagonal);
    // An outline would put black pixels on the sampled row, which count as neither red nor white
    // and would spoil the sum of 32.
    SelectObject(dc, GetStockObject(NULL_PEN));
    SetBkMode(dc, TRANSPARENT);
    RECT white64{0, 0, 64, 64};
    // The fills above left blue gaps in this corner. They must be white again, as the transparent
    // gaps show what lies below.
    FillRect(dc, &white64, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    Rectangle(dc, 0, 0, 32, 32);
    int redPixels = 0;
    int whitePixels = 0;
    // A row meets a diagonal line once in 8 pixels, so 32 pixels hold 4 red ones and 28 untouched
    // ones.
    for (int x = 0; x < 32; ++x) {
        const COLORREF pixel = GetPixel(dc, x, 5);
        redPixels += pixel == red;
        whitePixels += pixel == white;
    }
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
    // Deleting the context ends the bitmap's selection, so that the bitmap itself can be deleted
    // below.
    DeleteDC(tileDc);
    HBRUSH pattern = CreatePatternBrush(tile);
    DeleteObject(tile); // the brush keeps its own copy
    RECT area{5, 5, 20, 20};
    FillRect(dc, &area, pattern);
    // Counted from the device origin, a pixel takes the tile's pixel at its coordinates modulo 2:
    // (6, 6) gives (0, 0), red, and (7, 6) gives (1, 0), blue. Column 4 is left of the filled
    // area.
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
    // CombineRgn replaces the contents of a region that already exists, so the target is made
    // first; its empty start plays no part in the results.
    HRGN result = CreateRectRgn(0, 0, 0, 0);
    struct Case {
        int mode;
        int kind;
        POINT in;
        POINT out;
    };
    // The squares overlap from 10 to 20 both ways. That overlap is itself a rectangle, hence a
    // simple region for RGN_AND; the other three results have notched or separate outlines and are
    // complex. The points follow from this: (15, 15) is in both squares, (5, 5) in the first
    // alone, (25, 25) in the second alone and (25, 5) in neither.
    const Case cases[] = {{RGN_AND, SIMPLEREGION, {15, 15}, {5, 5}},
                          {RGN_OR, COMPLEXREGION, {25, 25}, {25, 5}},
                          {RGN_XOR, COMPLEXREGION, {5, 5}, {15, 15}},
                          {RGN_DIFF, COMPLEXREGION, {5, 15}, {15, 15}}};
    for (const Case& c : cases) {
        EXPECT_EQ(CombineRgn(result, a, b, c.mode), c.kind) << c.mode;
        EXPECT_TRUE(PtInRegion(result, c.in.x, c.in.y)) << c.mode;
        EXPECT_FALSE(PtInRegion(result, c.out.x, c.out.y)) << c.mode;
    }
    // Combining two regions needs both sources; with the second one null the call reports an
    // error.
    EXPECT_EQ(CombineRgn(result, a, nullptr, RGN_AND), RGN_ERROR);
    const POINT diamond[] = {{32, 40}, {44, 52}, {32, 64}, {20, 52}};
    HRGN polygon = CreatePolygonRgn(diamond, 4, WINDING);
    RECT box;
    EXPECT_EQ(GetRgnBox(polygon, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 20);
    // The diamond's tip is a single point at row 40, so the first row that holds pixels may be 40
    // or 41.
    EXPECT_LE(box.top, 41);
    EXPECT_GE(box.top, 40);
    HBRUSH brush = CreateSolidBrush(blue);
    FillRgn(dc, polygon, brush);
    EXPECT_EQ(GetPixel(dc, 32, 52), blue);
    // Inside the bounding box but outside the diamond: the distances from the centre (32, 52) add
    // up to 11 + 11 = 22, and the sides lie at 12.
    EXPECT_EQ(GetPixel(dc, 21, 41), white);
    for (HGDIOBJ object : std::vector<HGDIOBJ>{a, b, result, polygon, brush})
        DeleteObject(object);
}

TEST_F(GdiShapesTest, EscapementTurnsTheText)
{
    LOGFONT font{};
    font.lfHeight = -12;
    // The angle is in tenths of a degree, so 900 is a quarter turn anticlockwise.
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
    EXPECT_FALSE(inked(RECT{46, 40, 64, 64}));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(turned);
}

// The closed shapes, each across the middle of a 64 x 64 canvas.
struct ClosedShape {
    const char* name;
    // Selects nothing itself, so the same function draws with whichever brush, pen and drawing
    // mode the caller has set.
    std::function<void(HDC)> draw;
};
const ClosedShape closedShapes[] = {
    {"Rectangle", [](HDC dc) { Rectangle(dc, 10, 12, 50, 40); }},
    {"Ellipse", [](HDC dc) { Ellipse(dc, 10, 12, 50, 40); }},
    {"RoundRect", [](HDC dc) { RoundRect(dc, 10, 12, 50, 40, 12, 12); }},
    {"Polygon",
     [](HDC dc) {
         const POINT points[] = {{10, 12}, {52, 26}, {10, 40}};
         Polygon(dc, points, 3);
     }},
};

// Where a shape drawn with a blue brush and a black pen puts its fill ('f') and its outline ('o').
std::string Coverage(const ClosedShape& shape)
{
    // A fresh canvas brings a white background, the default black pen and the copying mode, so
    // just the brush has to be selected.
    MemoryCanvas canvas(64, 64);
    HBRUSH brush = CreateSolidBrush(blue);
    HGDIOBJ old = SelectObject(canvas.dc, brush);
    shape.draw(canvas.dc);
    std::string coverage;
    // Row by row, so pixel (x, y) is character y * 64 + x, the order Pixels uses too.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const COLORREF pixel = GetPixel(canvas.dc, x, y);
            coverage += pixel == blue ? 'f' : pixel == black ? 'o' : '.';
        }
    SelectObject(canvas.dc, old);
    DeleteObject(brush);
    return coverage;
}

// A window and a memory bitmap, each with a grey left half and a green right half.
class MixedShapesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = DefWindowProc;
        windowClass.lpszClassName = "MIXEDSHAPES";
        RegisterClass(&windowClass);
        window = CreateWindow("MIXEDSHAPES", "", WS_POPUP | WS_VISIBLE, 0, 0, 64, 64, nullptr, nullptr,
                              nullptr, nullptr);
        // A failure here skips the test body, but TearDown still runs, with both handles null.
        ASSERT_NE(window, nullptr);
        windowDc = GetDC(window);
    }
    void TearDown() override
    {
        ReleaseDC(window, windowDc);
        DestroyWindow(window);
    }
    static void PaintHalves(HDC dc)
    {
        // The halves meet at column 32. The closed shapes reach from column 10 to about 50, so
        // their fill is mixed with both colours.
        const RECT left{0, 0, 32, 64};
        const RECT right{32, 0, 64, 64};
        HBRUSH leftBrush = CreateSolidBrush(grey);
        HBRUSH rightBrush = CreateSolidBrush(green);
        FillRect(dc, &left, leftBrush);
        FillRect(dc, &right, rightBrush);
        DeleteObject(leftBrush);
        DeleteObject(rightBrush);
    }
    static std::vector<COLORREF> Pixels(HDC dc)
    {
        QPoint origin;
        const QImage* image = DeviceContextTable::Instance().Find(dc)->Surface(&origin);
        std::vector<COLORREF> pixels;
        // ToCOLORREF brings the image's pixels into the form the mode formulas calculate with.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                pixels.push_back(ToCOLORREF(QColor::fromRgba(image->pixel(x, y))));
        return pixels;
    }
    static constexpr COLORREF grey = RGB(200, 200, 200);
    static constexpr COLORREF green = RGB(0, 160, 40);
    HWND window = nullptr;
    HDC windowDc = nullptr;
    MemoryCanvas memory{64, 64};
};

// With a drawing mode that combines with the pixels below, the fill combines as the outline does:
// each pixel of the shape once, the fill's with the brush colour and the outline's with the pen's.
TEST_F(MixedShapesTest, ClosedShapesFillInTheDrawingModeAndInvertingModesUndoThemselves)
{
    constexpr COLORREF brushColour = RGB(255, 0, 0);
    struct Mode {
        int rop2;
        std::function<COLORREF(COLORREF below, COLORREF source)> mix;
        // Whether the test draws a second time and expects the old pixels back. For R2_XORPEN that
        // follows from below ^ source ^ source being below again.
        bool undoes;
    };
    // The complement also sets the unused top byte, which the mask clears: grey 0xC8C8C8 becomes
    // 0xFF373737 and then 0x373737, that is 55 in each channel.
    const Mode modes[] = {
        {R2_NOT, [](COLORREF below, COLORREF) { return ~below & 0xFFFFFFu; }, true},
        {R2_XORPEN, [](COLORREF below, COLORREF source) { return below ^ source; }, true},
        {R2_NOTXORPEN, [](COLORREF below, COLORREF source) { return ~(below ^ source) & 0xFFFFFFu; }, false},
        {R2_BLACK, [](COLORREF, COLORREF) { return black; }, false},
        {R2_WHITE, [](COLORREF, COLORREF) { return white; }, false},
    };
    HBRUSH brush = CreateSolidBrush(brushColour);
    for (const ClosedShape& shape : closedShapes) {
        const std::string coverage = Coverage(shape);
        for (const Mode& mode : modes) {
            for (HDC dc : {windowDc, memory.dc}) {
                SCOPED_TRACE(std::string(shape.name) + " mode " + std::to_string(mode.rop2) +
                             (dc == windowDc ? " in a window" : " in memory"));
                // Painted anew in every round, as the round before left its mixed pixels on the
                // same context.
                PaintHalves(dc);
                const std::vector<COLORREF> before = Pixels(dc);
                HGDIOBJ oldBrush = SelectObject(dc, brush);
                HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
                const int oldMode = SetROP2(dc, mode.rop2);
                shape.draw(dc);
                const std::vector<COLORREF> once = Pixels(dc);
                int wrong = 0;
                for (size_t i = 0; i < before.size(); ++i) {
                    // Under R2_XORPEN a fill pixel on grey turns from (200, 200, 200) into (55,
                    // 200, 200), while black leaves an outline pixel as it was. A fill that ran in
                    // under the outline would show here, as that pixel would be mixed twice.
                    const COLORREF expected = coverage[i] == 'f'   ? mode.mix(before[i], brushColour)
                                              : coverage[i] == 'o' ? mode.mix(before[i], black)
                                                                   : before[i];
                    wrong += once[i] != expected;
                }
                EXPECT_EQ(wrong, 0) << "pixels not as the mode combines them";
                if (mode.undoes) {
                    shape.draw(dc);
                    const std::vector<COLORREF> twice = Pixels(dc);
                    int changed = 0;
                    for (size_t i = 0; i < before.size(); ++i)
                        changed += twice[i] != before[i];
                    EXPECT_EQ(changed, 0) << "drawn twice, the pixels are as they were";
                }
                // Mode, pen and brush go back before the next round paints its background, and the
                // shared brush has to be out of both contexts before it is deleted at the end.
                SetROP2(dc, oldMode);
                SelectObject(dc, oldPen);
                SelectObject(dc, oldBrush);
            }
        }
    }
    DeleteObject(brush);
}

} // namespace
