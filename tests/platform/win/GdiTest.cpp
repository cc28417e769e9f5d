/*
 * Draws through GDI calls into a real window of 100 by 60 pixels and reads single pixels back with
 * GetPixel. The window procedure fills the rectangle it is asked to paint with red, and the
 * fixture forces a first paint before a test body runs, so red is the background that the tests
 * draw over. Window, device context and red background are made afresh for each test, so the tests
 * can run in any order.
 */
#include "platform/win/Gdi.h"
#include "platform/win/GdiConstants.h"
#include "platform/win/Messages.h"
#include "platform/win/Paint.h"
#include "platform/win/SimulatedInput.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinStyles.h"
#include "platform/win/Window.h"

#include <gtest/gtest.h>

namespace {

LRESULT PaintRed(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // BeginPaint and EndPaint mark the region as painted; without them the window would keep being
    // asked to paint. The fill is limited to rcPaint so that pixels outside it keep what a test
    // drew there.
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

class GdiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASS wc{};
        wc.lpfnWndProc = PaintRed;
        wc.lpszClassName = "TESTPAINTRED";
        RegisterClass(&wc);
        window = CreateWindowEx(0, "TESTPAINTRED", "", 0, 0, 0, 100, 60, nullptr, nullptr, nullptr, nullptr);
        // Sends the paint at once instead of leaving it to a later message loop, so the tests
        // start from red.
        UpdateWindow(window);
        dc = GetDC(window);
    }
    void TearDown() override
    {
        ReleaseDC(window, dc);
        DestroyWindow(window);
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
    FillRect(dc, &all, blue);
    DeleteObject(blue);
    RECT part{10, 10, 20, 20};
    // Only the square from 10 to 19 is repainted: (15, 15) turns red again, while (25, 15) keeps
    // its blue.
    InvalidateRect(window, &part, FALSE);
    UpdateWindow(window);
    EXPECT_EQ(GetPixel(dc, 15, 15), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 25, 15), RGB(0, 0, 255));
    // x = 200 lies beyond the window's width of 100, and GetPixel then answers CLR_INVALID,
    // 0xFFFFFFFF.
    EXPECT_EQ(GetPixel(dc, 200, 15), 0xFFFFFFFFu);
}

TEST_F(GdiTest, InvertingTwiceRestoresAndKeepsThePixelsOpaque)
{
    // The strip covers x = 10 and 11, so column 12 stays red. Inverting flips each channel: (255,
    // 0, 0) becomes (0, 255, 255).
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
    MoveToEx(dc, 5, 5, nullptr);
    // Covers x = 5 to 14; the next line covers y = 5 to 14 at x = 15, which leaves (15, 15) red.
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

TEST_F(GdiTest, ViewportOriginAndClipMoveTheDrawing)
{
    SetViewportOrgEx(dc, 30, 20, nullptr);
    // The clip is given in logical coordinates, so after the origin's move it covers 30 to 34
    // across and 20 to 24 down in the window. The fill of 10 by 10 is cut to that.
    IntersectClipRect(dc, 0, 0, 5, 5);
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    RECT r{0, 0, 10, 10};
    FillRect(dc, &r, green);
    EXPECT_EQ(GetPixel(dc, 2, 2), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(dc, 7, 7), RGB(255, 0, 0));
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
    HGDIOBJ old = SelectObject(memory, saved);
    BitBlt(memory, 0, 0, 10, 10, dc, 40, 20, SRCCOPY);
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    RECT r{40, 20, 50, 30};
    FillRect(dc, &r, black);
    EXPECT_EQ(GetPixel(dc, 45, 25), RGB(0, 0, 0));
    BitBlt(dc, 40, 20, 10, 10, memory, 0, 0, SRCCOPY);
    EXPECT_EQ(GetPixel(dc, 45, 25), RGB(255, 0, 0));
    // The bitmap must leave the device context before it is deleted.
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
    // With a count of 0 no character is drawn, but ETO_OPAQUE still fills the whole box with the
    // background colour.
    ExtTextOut(dc, 2, 32, ETO_OPAQUE | ETO_CLIPPED, &box, "", 0, nullptr);
    EXPECT_EQ(GetPixel(dc, 90, 55), RGB(255, 255, 0));
    TextOut(dc, 2, 2, "W", 1);
    bool dark = false;
    // One black pixel is enough, as the glyph's exact shape depends on the font.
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
    // The blue columns 0 to 9 move to 20 to 29, and columns 0 to 19 become the update region that
    // UpdateWindow then paints red.
    ScrollWindow(window, 20, 0, &area, &area);
    EXPECT_EQ(GetPixel(dc, 25, 5), RGB(0, 0, 255));
    RECT update;
    ASSERT_TRUE(GetUpdateRect(window, &update, FALSE));
    EXPECT_EQ(update.left, 0);
    EXPECT_EQ(update.right, 20);
    UpdateWindow(window);
    EXPECT_EQ(GetPixel(dc, 5, 5), RGB(255, 0, 0));
}

} // namespace
