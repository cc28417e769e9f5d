/*
 * Checks drawing into a real window and into memory bitmaps: painting of the update region, lines,
 * text, clipping, scrolling and the measuring of fonts. The fixture's window paints itself red in
 * WM_PAINT and is painted once before a test starts, so red means untouched or repainted and other
 * colours come from the test's own calls. The font tests work on memory canvases instead. The last
 * test has a window procedure of its own that draws in saved states of the context, to show that
 * the update region still limits it.
 */
#include "../MemoryCanvas.h"

#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace
{

// Fills the rectangle BeginPaint reports with red. BeginPaint also clips to the update region and
// marks it as painted, so a later repaint touches just what was invalidated in between.
LRESULT PaintRed(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(dc, &paint.rcPaint, red);
        DeleteObject(red);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

class GdiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASS wc{};
        wc.lpfnWndProc = PaintRed;
        wc.lpszClassName = "TESTPAINTRED";
        RegisterClass(&wc);
        window = CreateWindowEx(0, "TESTPAINTRED", "", 0, 0, 0, 100, 60, nullptr, nullptr, nullptr, nullptr);
        // Paints at once. Were the first paint still pending, a later UpdateWindow would cover the
        // whole window instead of the part a test invalidated.
        UpdateWindow(window);
        dc = GetDC(window);
    }
    void TearDown() override
    {
        ReleaseDC(window, dc);
        DestroyWindow(window);
        // Handles what is still queued before the next test makes its window.
        RunPendingMessages();
    }
    HWND window = nullptr;
    HDC dc = nullptr;
};

TEST_F(GdiTest, PaintFillsTheUpdateRegionOnly)
{
    EXPECT_EQ(GetPixel(dc, 50, 30), RGB(255, 0, 0));
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    RECT all{0, 0, 100, 60};
    // Blue everywhere first, so that red at (15, 15) can come just from the second paint.
    FillRect(dc, &all, blue);
    DeleteObject(blue);
    RECT part{10, 10, 20, 20};
    InvalidateRect(window, &part, FALSE);
    UpdateWindow(window);
    EXPECT_EQ(GetPixel(dc, 15, 15), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 25, 15), RGB(0, 0, 255));
    // A point outside the window has no pixel; GetPixel answers with all bits set, which is no
    // valid colour.
    EXPECT_EQ(GetPixel(dc, 200, 15), 0xFFFFFFFFu);
}

TEST_F(GdiTest, InvertingTwiceRestoresAndKeepsThePixelsOpaque)
{
    // DSTINVERT needs no brush and flips the colour bits of columns 10 and 11: red (255, 0, 0)
    // becomes (0, 255, 255). Column 12 is the first one outside.
    PatBlt(dc, 10, 0, 2, 60, DSTINVERT);
    EXPECT_EQ(GetPixel(dc, 10, 5), RGB(0, 255, 255));
    EXPECT_EQ(GetPixel(dc, 12, 5), RGB(255, 0, 0));
    PatBlt(dc, 10, 0, 2, 60, DSTINVERT);
    EXPECT_EQ(GetPixel(dc, 10, 5), RGB(255, 0, 0));
}

TEST_F(GdiTest, LinesLeaveOutTheirEndPoint)
{
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dc, pen);
    // LineTo leaves its end point undrawn but makes it the current position, so the corner at (15,
    // 5) is drawn by the second line and the end at (15, 15) by none.
    MoveToEx(dc, 5, 5, nullptr);
    LineTo(dc, 15, 5);
    LineTo(dc, 15, 15);
    SelectObject(dc, old);
    DeleteObject(pen);
    EXPECT_EQ(GetPixel(dc, 5, 5), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 14, 5), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 15, 5), RGB(0, 0, 0)); // the second line's start
    EXPECT_EQ(GetPixel(dc, 15, 14), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 15, 15), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 16, 5), RGB(255, 0, 0));
}

TEST_F(GdiTest, StraightLinesCoverTheirPixelsFromTheStartUpToTheEnd)
{
    struct Case {
        POINT from, to;
        RECT covered; // exactly the pixels of the line
    };
    // The covered rectangles have exclusive right and bottom edges: from 20 leftwards to 10 the
    // line has columns 11 to 20, written as 11 and 21. Neighbouring lines keep one free row or
    // column between them, so the margin checked round one line does not touch another.
    const Case cases[] = {
        {{10, 10}, {20, 10}, {10, 10, 20, 11}}, // rightwards
        {{20, 12}, {10, 12}, {11, 12, 21, 13}}, // leftwards
        {{30, 5}, {30, 15}, {30, 5, 31, 15}},   // downwards
        {{32, 15}, {32, 5}, {32, 6, 33, 16}},   // upwards
    };
    // Width 0 gives a line one pixel wide.
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(0, 0, 255));
    HGDIOBJ old = SelectObject(dc, pen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.covered.left);
        MoveToEx(dc, c.from.x, c.from.y, nullptr);
        LineTo(dc, c.to.x, c.to.y);
        // One pixel beyond the line on all sides is read as well, to catch a line that is too long
        // or too thick.
        for (int y = c.covered.top - 1; y <= c.covered.bottom; ++y)
            for (int x = c.covered.left - 1; x <= c.covered.right; ++x) {
                const bool inside =
                    x >= c.covered.left && x < c.covered.right && y >= c.covered.top && y < c.covered.bottom;
                EXPECT_EQ(GetPixel(dc, x, y), inside ? RGB(0, 0, 255) : RGB(255, 0, 0)) << x << "," << y;
            }
    }
    SelectObject(dc, old);
    DeleteObject(pen);
}

// Text keeps its own colour and font whatever was drawn before it on the same context, and a font
// made after another was deleted is drawn as itself.
TEST_F(GdiTest, TextTakesTheContextsColourAndFontAfterOtherDrawing)
{
    SetBkMode(dc, TRANSPARENT);
    // The extent of the pixels of a colour (or, for white, of any other colour) in the area.
    auto ink = [this](COLORREF colour, RECT area) {
        // Starts inside out, with the left edge at the area's right. If no pixel matches, left
        // stays greater than right, and the caller's comparison fails.
        RECT found{area.right, area.bottom, area.left, area.top};
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if ((GetPixel(dc, x, y) == colour) == (colour != RGB(255, 255, 255))) {
                    found.left = std::min<LONG>(found.left, x);
                    found.top = std::min<LONG>(found.top, y);
                    // One more than the pixel's position, as right and bottom are exclusive.
                    found.right = std::max<LONG>(found.right, x + 1);
                    found.bottom = std::max<LONG>(found.bottom, y + 1);
                }
        return found;
    };
    auto clear = [this] {
        const RECT all{0, 0, 100, 60};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    };
    // The pen must outlive the loop over the steps, since the second step's function selects it
    // when called.
    HPEN grey = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    struct Step {
        const char* name;
        std::function<void()> before;
        COLORREF colour;
    };
    const Step steps[] = {
        {"first", [] {}, RGB(0, 0, 0)},
        {"after a line",
         [&] {
             HGDIOBJ old = SelectObject(dc, grey);
             MoveToEx(dc, 60, 0, nullptr);
             LineTo(dc, 60, 50);
             SelectObject(dc, old);
         },
         RGB(0, 0, 255)},
        {"after a shape", [&] { Ellipse(dc, 60, 0, 90, 30); }, RGB(0, 160, 0)},
        {"after a fill",
         [&] {
             const RECT box{70, 40, 90, 50};
             FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
         },
         RGB(0, 0, 0)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        clear();
        step.before();
        SetTextColor(dc, step.colour);
        TextOut(dc, 2, 2, "W", 1);
        // The earlier drawing lies at column 60 and beyond, outside this area, so the pixels found
        // belong to the text. At least one must have exactly the text colour.
        const RECT found = ink(step.colour, {0, 0, 40, 40});
        EXPECT_LT(found.left, found.right) << "drawn in the text colour";
    }
    DeleteObject(grey);

    SetTextColor(dc, RGB(0, 0, 0));
    int heights[2] = {0, 0};
    int i = 0;
    // The first font is deleted before the second is made. If anything kept for the first were
    // used again, the second W would also be more than 20 pixels tall instead of under 12.
    for (int height : {-36, -10}) {
        clear();
        HFONT font = CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "");
        HGDIOBJ old = SelectObject(dc, font);
        TextOut(dc, 2, 2, "W", 1);
        SelectObject(dc, old);
        DeleteObject(font);
        // White asks for all pixels that are not white, so the smoothed edges of the letter count
        // towards its height.
        const RECT found = ink(RGB(255, 255, 255), {0, 0, 100, 60});
        heights[i++] = static_cast<int>(found.bottom - found.top);
    }
    EXPECT_GT(heights[0], 20);
    EXPECT_LT(heights[1], 12);
    EXPECT_GT(heights[1], 3);
}

TEST_F(GdiTest, ViewportOriginAndClipMoveTheDrawing)
{
    SetViewportOrgEx(dc, 30, 20, nullptr);
    // The clip is given in logical units and moves with the origin: 0 to 5 becomes device columns
    // 30 to 34 and rows 20 to 24. The origin therefore has to be set first.
    IntersectClipRect(dc, 0, 0, 5, 5);
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    RECT r{0, 0, 10, 10};
    FillRect(dc, &r, green);
    EXPECT_EQ(GetPixel(dc, 2, 2), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(dc, 7, 7), RGB(255, 0, 0));
    // With clip and origin reset, the same two pixels are read at their device positions: (2, 2)
    // is now (32, 22) and (7, 7) is (37, 27).
    SelectClipRgn(dc, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    EXPECT_EQ(GetPixel(dc, 32, 22), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(dc, 37, 27), RGB(255, 0, 0));
    DeleteObject(green);
}

TEST_F(GdiTest, MemoryBitmapsSaveAndRestorePixels)
{
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP saved = CreateCompatibleBitmap(dc, 10, 10);
    // A new memory context has no usable drawing area until a bitmap is selected, so this comes
    // before the copy.
    HGDIOBJ old = SelectObject(memory, saved);
    BitBlt(memory, 0, 0, 10, 10, dc, 40, 20, SRCCOPY);
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    RECT r{40, 20, 50, 30};
    FillRect(dc, &r, black);
    EXPECT_EQ(GetPixel(dc, 45, 25), RGB(0, 0, 0));
    BitBlt(dc, 40, 20, 10, 10, memory, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(dc, 45, 25), RGB(255, 0, 0));
    // The bitmap is taken out of the context before it is deleted, and the context goes last.
    SelectObject(memory, old);
    DeleteObject(saved);
    DeleteDC(memory);
}

TEST_F(GdiTest, OpaqueTextFillsItsCellAndMeasures)
{
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32(dc, "Week 12", 7, &size));
    EXPECT_GT(size.cx, 20);
    EXPECT_GT(size.cy, 8);
    SetBkColor(dc, RGB(255, 255, 0));
    RECT box{0, 30, 100, 60};
    // With ETO_OPAQUE the rectangle is filled with the background colour even though the string is
    // empty.
    ExtTextOut(dc, 2, 32, ETO_OPAQUE | ETO_CLIPPED, &box, "", 0, nullptr);
    EXPECT_EQ(GetPixel(dc, 90, 55), RGB(255, 255, 0));
    TextOut(dc, 2, 2, "W", 1);
    bool dark = false;
    for (int y = 2; y < 2 + size.cy; ++y)
        for (int x = 2; x < 14; ++x)
            if (GetPixel(dc, x, y) == RGB(0, 0, 0)) dark = true;
    EXPECT_TRUE(dark);
}

TEST_F(GdiTest, ScrollWindowMovesPixelsAndInvalidatesTheUncoveredStrip)
{
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    RECT strip{0, 0, 10, 60};
    FillRect(dc, &strip, blue);
    DeleteObject(blue);
    RECT area{0, 0, 100, 60};
    // The blue strip moves from columns 0 to 9 to columns 20 to 29. The 20 columns on the left
    // have nothing to move in, so they become the update region.
    ScrollWindow(window, 20, 0, &area, &area);
    EXPECT_EQ(GetPixel(dc, 25, 5), RGB(0, 0, 255));
    RECT update;
    // Has to be asked before UpdateWindow, as painting empties the update region.
    ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
    EXPECT_EQ(update.left, 0);
    EXPECT_EQ(update.right, 20);
    UpdateWindow(window);
    EXPECT_EQ(GetPixel(dc, 5, 5), RGB(255, 0, 0));
}

} // namespace

// Lines of a text that is not drawn on one line follow each other by the font's height, whatever the
// size, as its extent and metrics say: the last line lies as far below the first as the measuring
// promises, drawn as the first one is. Word breaking goes by the box's width.
TEST(DrawTextTest, LinesFollowEachOtherByTheFontsHeight)
{
    for (const int size : {-8, -11, -13, -15, -17}) {
        SCOPED_TRACE(size);
        MemoryCanvas canvas(60, 200);
        HFONT font = CreateFont(size, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Sans Serif");
        HGDIOBJ old = SelectObject(canvas.dc, font);
        TEXTMETRIC metrics{};
        GetTextMetrics(canvas.dc, &metrics);
        const int height = static_cast<int>(metrics.tmHeight);
        SIZE extent{};
        GetTextExtentPoint32(canvas.dc, "W", 1, &extent);
        EXPECT_EQ(extent.cy, height);
        SetTextColor(canvas.dc, RGB(0, 0, 0));
        SetBkMode(canvas.dc, TRANSPARENT);
        RECT box{0, 0, 60, 200};
        const char text[] = "W\nW\nW\nW\nW\nW";
        // DT_CALCRECT writes the measured size into its rectangle, so it gets a copy and the box
        // stays whole for the drawing.
        RECT measured = box;
        EXPECT_EQ(DrawText(canvas.dc, text, -1, &measured, DT_NOPREFIX | DT_CALCRECT), 6 * height);
        EXPECT_EQ(measured.bottom, 6 * height);
        DrawText(canvas.dc, text, -1, &box, DT_NOPREFIX);
        // The pixels of one line's share of the canvas, counted from the measured height. A small
        // error in the line spacing adds up over five lines and makes the last band differ from
        // the first.
        const auto band = [&](int line) {
            std::vector<COLORREF> pixels;
            for (int y = line * height; y < (line + 1) * height; ++y)
                for (int x = 0; x < 30; ++x)
                    pixels.push_back(GetPixel(canvas.dc, x, y));
            return pixels;
        };
        const std::vector<COLORREF> first = band(0);
        // The first band must hold some ink; otherwise two empty bands would pass as equal.
        EXPECT_NE(std::count(first.begin(), first.end(), RGB(255, 255, 255)),
                  static_cast<long>(first.size()));
        EXPECT_EQ(band(5), first);
        // Three W wide: one "WW" fits, but both words together need at least four, so the text
        // breaks at the space into two lines.
        RECT words{0, 0, extent.cx * 3, 0};
        EXPECT_EQ(DrawText(canvas.dc, "WW WW", -1, &words, DT_WORDBREAK | DT_CALCRECT), 2 * height);
        SelectObject(canvas.dc, old);
        DeleteObject(font);
    }
}

// The classic dialog face comes in fixed sizes: asked for less than its smallest (8 points, 11
// pixels), it gives that one, as the time-scale box of the tool bar asks for a cell height of 8.
// Other faces scale to what is asked.
TEST(DialogFaceTest, AskedForLessThanItsSmallestSizeItGivesThatOne)
{
    MemoryCanvas canvas(20, 20);
    const auto heightOf = [&](int height, const char* face) {
        HFONT font = CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, face);
        HGDIOBJ old = SelectObject(canvas.dc, font);
        TEXTMETRIC metrics{};
        GetTextMetrics(canvas.dc, &metrics);
        // The metrics are already read, so the font can be deselected and deleted here, and the
        // next call starts from the canvas's own font.
        SelectObject(canvas.dc, old);
        DeleteObject(font);
        return static_cast<int>(metrics.tmHeight);
    };
    const int smallest = heightOf(-11, "MS Sans Serif");
    // Positive values ask for a height of the whole cell, negative ones for that of the characters
    // alone; both kinds end at the same smallest size.
    for (const int height : {8, 6, -6, -8})
        EXPECT_EQ(heightOf(height, "MS Sans Serif"), smallest) << height;
    EXPECT_GT(heightOf(-16, "MS Sans Serif"), smallest);
    EXPECT_LT(heightOf(-6, "Sans Serif"), smallest);
}

namespace
{
// Paints as a grid paints its rows: each band with a clipped, opaque fill of its own rectangle, in a
// saved state of the context, and a line down the whole client.
LRESULT PaintBands(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT) return DefWindowProc(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    for (int top = 0; top < 60; top += 20) {
        const int saved = SaveDC(dc);
        // The origin comes before the clip, whose coordinates are logical: for the second band,
        // rows 0 to 20 then mean device rows 20 to 40.
        SetViewportOrgEx(dc, 0, top, nullptr);
        IntersectClipRect(dc, 0, 0, 100, 20);
        SetBkColor(dc, RGB(0, 255, 0));
        const RECT band{0, 0, 100, 20};
        ExtTextOut(dc, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &band, "", 0, nullptr);
        // Brings back origin, clip and background colour. IntersectClipRect can just narrow the
        // clip, so without this the second band would meet the first one's clip and nothing more
        // would be drawn.
        RestoreDC(dc, saved);
    }
    // Drawn after the last restore, so the update region alone limits the line.
    MoveToEx(dc, 50, 0, nullptr);
    LineTo(dc, 50, 60);
    EndPaint(window, &paint);
    return 0;
}
} // namespace

// A paint of two bands leaves the band between them as it was, whatever the painting draws there,
// also after the paint clipped an earlier step to a rectangle of its own.
TEST_F(GdiTest, APaintOfSeparateBandsLeavesTheBandBetweenAlone)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = PaintBands;
    wc.lpszClassName = "TESTPAINTBANDS";
    RegisterClass(&wc);
    HWND bands =
        CreateWindowEx(0, "TESTPAINTBANDS", "", 0, 0, 0, 100, 60, nullptr, nullptr, nullptr, nullptr);
    UpdateWindow(bands);
    HDC bandsDC = GetDC(bands);
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    const RECT all{0, 0, 100, 60};
    FillRect(bandsDC, &all, blue);
    DeleteObject(blue);
    const RECT top{0, 0, 100, 20};
    const RECT bottom{0, 40, 100, 60};
    InvalidateRect(bands, &top, FALSE);
    // The common bounds of the two rectangles are the whole client, rows 0 to 60. PaintBands draws
    // all three bands without looking at rcPaint, so the middle stays blue just if the clip is the
    // region itself and not its bounds.
    InvalidateRect(bands, &bottom, FALSE);
    UpdateWindow(bands);
    EXPECT_EQ(GetPixel(bandsDC, 10, 10), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(bandsDC, 10, 50), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(bandsDC, 10, 30), RGB(0, 0, 255)) << "the fill of the band between";
    EXPECT_EQ(GetPixel(bandsDC, 50, 30), RGB(0, 0, 255)) << "the line across the band between";
    EXPECT_EQ(GetPixel(bandsDC, 50, 10), RGB(0, 0, 0));
    ReleaseDC(bands, bandsDC);
    DestroyWindow(bands);
}
