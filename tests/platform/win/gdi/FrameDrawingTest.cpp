/*
 * Checks drawn frame parts by reading single pixels back from a 40 x 30 memory canvas, and the
 * order of sibling windows after SetWindowPos. The drawing tests share the fixture's canvas and
 * compare with GetSysColor, so they hold under whatever system colours are set. The window test
 * needs no canvas: it registers its own class and reads the order from WindowTable.
 */
#include "platform/win/gdi/FrameDrawing.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"
#include "platform/win/windows/WindowTable.h"

#include "../MemoryCanvas.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class FrameDrawingTest : public ::testing::Test
{
protected:
    MemoryCanvas canvas{40, 30};
    HDC dc = canvas.dc;
};

TEST_F(FrameDrawingTest, SunkenEdgeHasItsFourColoursAndAdjustsTheRectangle)
{
    RECT rect{2, 2, 30, 20};
    // The edge is two rings, each one pixel wide. The bottom of 20 is exclusive, so the outer ring
    // lies on rows 2 and 19 and the inner one on rows 3 and 18. BF_ADJUST then takes both rings
    // off each side: left 2 becomes 4, right 30 becomes 28.
    ASSERT_TRUE(DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST));
    EXPECT_EQ(GetPixel(dc, 10, 2), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(GetPixel(dc, 10, 3), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(GetPixel(dc, 10, 19), GetSysColor(COLOR_3DHILIGHT));
    EXPECT_EQ(GetPixel(dc, 10, 18), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(rect.left, 4);
    EXPECT_EQ(rect.top, 4);
    EXPECT_EQ(rect.right, 28);
    EXPECT_EQ(rect.bottom, 18);
}

TEST_F(FrameDrawingTest, FocusRectangleDrawnTwiceLeavesNoTrace)
{
    const RECT rect{4, 4, 20, 12};
    DrawFocusRect(dc, &rect);
    EXPECT_NE(GetPixel(dc, 4, 4), RGB(255, 255, 255));
    // The outline is dotted, so the neighbour of a marked pixel stays white. The second drawing
    // inverts the same dots back.
    EXPECT_EQ(GetPixel(dc, 5, 4), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 8, 8), RGB(255, 255, 255));
    DrawFocusRect(dc, &rect);
    EXPECT_EQ(GetPixel(dc, 4, 4), RGB(255, 255, 255));
}

TEST_F(FrameDrawingTest, ScrollDownArrowIsDrawnInTheFaceAndGreyWhenInactive)
{
    RECT rect{0, 0, 16, 16};
    DrawFrameControl(dc, &rect, DFC_SCROLL, DFCS_SCROLLDOWN);
    EXPECT_EQ(GetPixel(dc, 8, 7), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(GetPixel(dc, 3, 12), GetSysColor(COLOR_BTNFACE));
    DrawFrameControl(dc, &rect, DFC_SCROLL, DFCS_SCROLLDOWN | DFCS_INACTIVE);
    EXPECT_EQ(GetPixel(dc, 8, 7), GetSysColor(COLOR_GRAYTEXT));
}

TEST(WindowPosTest, InsertingAfterASiblingMovesItInTheTabOrder)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "WINDOWPOSHOST";
    RegisterClass(&wc);
    const HWND parent =
        CreateWindowEx(0, "WINDOWPOSHOST", "", 0, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    std::vector<HWND> children;
    for (int i = 0; i < 3; ++i)
        children.push_back(CreateWindowEx(0, "WINDOWPOSHOST", "", WS_CHILD, 0, 0, 10, 10, parent, nullptr,
                                          nullptr, nullptr));
    const HWND last =
        CreateWindowEx(0, "WINDOWPOSHOST", "", WS_CHILD, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr);
    // The second argument is the sibling to follow, so the window made last moves from fourth to
    // second place.
    SetWindowPos(last, children[0], 5, 6, 30, 20, SWP_NOACTIVATE);
    EXPECT_EQ(WindowTable::Instance().Children(parent),
              (std::vector<HWND>{children[0], last, children[1], children[2]}));
    RECT rect;
    GetWindowRect(last, &rect);
    EXPECT_EQ(rect.right - rect.left, 30);
    // SWP_NOMOVE and SWP_NOSIZE make the four zeros count for nothing; just the order changes.
    SetWindowPos(children[2], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(WindowTable::Instance().Children(parent).front(), children[2]);
    // A window made later still comes last.
    const HWND newest =
        CreateWindowEx(0, "WINDOWPOSHOST", "", WS_CHILD, 0, 0, 1, 1, parent, nullptr, nullptr, nullptr);
    EXPECT_EQ(WindowTable::Instance().Children(parent).back(), newest);
    DestroyWindow(parent);
    RunPendingMessages();
}
} // namespace
