/*
 * Tests the part of a window outside its client area: borders, sunken edges and the window's own
 * scroll bars. The windows share one procedure, Proc, which records scroll and size messages in
 * file-level variables and changes its handling of the frame according to file-level flags. A test
 * sets the flags before creating its window, because layout messages already arrive during
 * creation. Results are then read back as rectangles, as recorded messages, or as pixels of a
 * grabbed image. SetUp resets the flags and the scroll records, so that one test's choice does not
 * reach the next.
 */
#include "platform/win/base/Rect.h"
#include "platform/win/controls/ScrollBar.h"
#include "platform/win/controls/ScrollBarWidget.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/NonClientFrame.h"
#include "platform/win/windows/QtBridge.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowGeometry.h"
#include "platform/win/windows/WindowTable.h"

#include <QImage>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// One scroll request: the message tells the direction, and code is the low word of wParam. The
// defaulted comparison lets whole vectors be compared in a single expectation.
struct Scroll {
    UINT message;
    int code;
    bool operator==(const Scroll&) const = default;
};
std::vector<Scroll> scrolls;
// Filled in step with scrolls: entry i is the lParam of the message in scrolls[i], so the two are
// cleared together.
std::vector<LPARAM> scrollSenders;
// The lParam of the latest WM_SIZE, width in the low word and height in the high word. SetUp does
// not clear it, and windows of this class share it, so read it right after the size change in
// question.
LPARAM lastSize = 0;
// The thumb position a drag reported, and what GetScrollInfo told meanwhile.
int trackedTo = 0;
int trackPosMeanwhile = 0;
// A window that lays out and draws its non-client area itself, as a control bar does.
bool ownNonClient = false;
// A window that draws its frame in its own colour through GetWindowDC, and then lets DefWindowProc
// draw the standard frame over it when asked.
constexpr COLORREF ownColour = RGB(200, 0, 200);
bool paintsFrame = false;
// Has an effect only while paintsFrame is set: Proc then goes on to DefWindowProc after drawing
// its own frame.
bool thenStandard = false;

// The client rectangle in window coordinates.
RECT ClientInWindow(HWND window)
{
    // GetClientRect starts at (0, 0) while GetWindowRect gives screen coordinates, so the client
    // origin is taken to the screen and the window's corner subtracted. A 100 by 80 window with a
    // one-pixel border has the client {0, 0, 98, 78}, which becomes {1, 1, 99, 79}.
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    OffsetRect(&client, origin.x - outer.left, origin.y - outer.top);
    return client;
}

// Fills the whole window rectangle with ownColour but first cuts the client area out of the clip
// region, so that only the frame is painted. The rectangle is moved to (0, 0) because a window
// context has its origin at the window's corner.
void PaintOwnFrame(HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    OffsetRect(&outer, -outer.left, -outer.top);
    const RECT client = ClientInWindow(window);
    HDC dc = GetWindowDC(window);
    ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
    HBRUSH brush = CreateSolidBrush(ownColour);
    FillRect(dc, &outer, brush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
}

// Records first and decides afterwards: scroll and size messages are noted and still go to
// DefWindowProc, while the two frame messages may end here depending on the flags. If ownNonClient
// and paintsFrame were both set, ownNonClient would win for WM_NCPAINT.
LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_VSCROLL || message == WM_HSCROLL) {
        scrolls.push_back({message, LOWORD(wParam)});
        scrollSenders.push_back(lParam);
        if (LOWORD(wParam) == SB_THUMBTRACK) {
            // Asked for in the middle of the drag, because nTrackPos describes a thumb being
            // dragged. The test later compares it with the position carried in the high word of
            // wParam.
            SCROLLINFO track{sizeof(SCROLLINFO), SIF_TRACKPOS, 0, 0, 0, 0, 0};
            GetScrollInfo(window, message == WM_HSCROLL ? SB_HORZ : SB_VERT, &track);
            trackedTo = HIWORD(wParam);
            trackPosMeanwhile = track.nTrackPos;
        }
    }
    if (message == WM_SIZE) lastSize = lParam;
    if (ownNonClient && message == WM_NCPAINT) return 0;
    if (paintsFrame && message == WM_NCPAINT) {
        PaintOwnFrame(window);
        if (!thenStandard) return 0;
    }
    if (ownNonClient && message == WM_NCCALCSIZE) {
        // DefWindowProc first turns the window rectangle into the standard client rectangle, which
        // is then shifted by 4. Both sides move, so the width stays: with a one-pixel border the
        // client starts at 5 instead of 1 and is still 98 wide.
        DefWindowProc(window, message, wParam, lParam);
        // The cast holds for both forms of WM_NCCALCSIZE: lParam points either to a RECT or to a
        // structure that begins with one.
        auto* rect = reinterpret_cast<RECT*>(lParam);
        rect->left += 4;
        rect->right += 4;
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

// Gives each test a shown popup without a frame, 300 by 200, as parent for the windows under test.
// Having no frame, its client coordinates are also the pixel coordinates of the image from Shot.
class NonClientAreaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scrolls.clear();
        scrollSenders.clear();
        ownNonClient = false;
        paintsFrame = false;
        thenStandard = false;
        WNDCLASS plain{};
        plain.lpfnWndProc = Proc;
        plain.lpszClassName = "NONCLIENTPLAIN";
        // White marks the client area: a test that finds a white pixel knows it has left the
        // frame.
        plain.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        RegisterClass(&plain);
        top = CreateWindow("NONCLIENTPLAIN", "", WS_POPUP, 20, 20, 300, 200, nullptr, nullptr, nullptr,
                           nullptr);
        ShowWindow(top, SW_SHOW);
    }
    void TearDown() override
    {
        DestroyWindow(top);
        RunPendingMessages();
    }
    // The child is 100 by 80 at (x, 10), frame included. With the default x it covers columns 10
    // to 109 and rows 10 to 89 of a shot, and the pixel checks count from there.
    HWND Child(DWORD style, DWORD exStyle, int x = 10)
    {
        return CreateWindowEx(exStyle, "NONCLIENTPLAIN", "", WS_CHILD | WS_VISIBLE | style, x, 10, 100, 80,
                              top, nullptr, nullptr, nullptr);
    }
    static RECT Client(HWND window)
    {
        RECT rect{};
        GetClientRect(window, &rect);
        return rect;
    }
    static QRgb At(const QImage& shot, int x, int y) { return shot.pixelColor(x, y).rgb(); }
    static QRgb Sys(int index) { return ToQColor(GetSysColor(index)).rgb(); }
    // Pending messages run first so that outstanding paints are in the picture. The grab includes
    // the child windows, as their widgets lie inside the top window's.
    QImage Shot() const
    {
        RunPendingMessages();
        return WindowTable::Instance().Find(top)->widget->grab().toImage();
    }
    HWND top = nullptr;
};

// A click as a person makes it, at a point of the window given in its client coordinates.
void Click(HWND window, POINT at)
{
    SimulateMouse(window, WM_LBUTTONDOWN, at);
    SimulateMouse(window, WM_LBUTTONUP, at);
    RunPendingMessages();
}

// Where a part of a window's own bar lies, in the window's client coordinates.
POINT PartOfBar(HWND window, int bar, QStyle::SubControl part)
{
    // Copies the bar's state into a style option and asks the style where the part lies, so the
    // tests don't depend on one style's measures. The centre is then mapped through global
    // coordinates to the client widget. As the bar lies outside the client area, the result may
    // well exceed the client rectangle.
    ScrollBarWidget* shown = NonClientFrame::Bar(*WindowTable::Instance().Find(window), bar);
    // Without a bar the point lies far outside the window, so a click there hits none of its
    // parts.
    if (!shown) return POINT{-100, -100};
    QStyleOptionSlider option;
    option.initFrom(shown);
    option.orientation = shown->orientation();
    option.minimum = shown->minimum();
    option.maximum = shown->maximum();
    // The page areas lie on either side of the thumb, so their rectangles are right only if the
    // option carries the present slider position.
    option.sliderPosition = option.sliderValue = shown->sliderPosition();
    option.singleStep = shown->singleStep();
    option.pageStep = shown->pageStep();
    option.subControls = QStyle::SC_All;
    const QRect area = shown->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, shown);
    const QPoint client =
        WindowTable::Instance().Find(window)->widget->mapFromGlobal(shown->mapToGlobal(area.center()));
    return POINT{client.x(), client.y()};
}

TEST_F(NonClientAreaTest, BordersEdgesAndBarsTakeTheirSpaceFromTheClientArea)
{
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    // inset is the frame's width on one side, 1 for the border plus 2 for the client edge. The
    // client size is the outer size less twice the inset and less the bars: border and edge
    // together give 100 - 2 * 3 = 94 by 80 - 6 = 74.
    const struct {
        DWORD style;
        DWORD exStyle;
        int inset;
        int width;
        int height;
    } cases[] = {
        {0, 0, 0, 100, 80},
        {WS_BORDER, 0, 1, 98, 78},
        {0, WS_EX_CLIENTEDGE, 2, 96, 76},
        {WS_BORDER, WS_EX_CLIENTEDGE, 3, 94, 74},
        {WS_VSCROLL, 0, 0, 100 - bar, 80},
        {WS_BORDER | WS_HSCROLL | WS_VSCROLL, 0, 1, 98 - bar, 78 - barHeight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.style << " " << c.exStyle);
        const HWND window = Child(c.style, c.exStyle);
        const RECT client = Client(window);
        EXPECT_EQ(client.right, c.width);
        EXPECT_EQ(client.bottom, c.height);
        RECT outer{};
        GetWindowRect(window, &outer);
        EXPECT_EQ(outer.right - outer.left, 100);
        EXPECT_EQ(outer.bottom - outer.top, 80);
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        EXPECT_EQ(origin.x - outer.left, c.inset);
        EXPECT_EQ(origin.y - outer.top, c.inset);
        POINT back = origin;
        ScreenToClient(window, &back);
        EXPECT_EQ(back.x, 0);
        // WM_NCHITTEST takes screen coordinates. The outer corner belongs to the frame where there
        // is one; with a vertical bar alone it is client, since the bar takes its space on the
        // right.
        EXPECT_EQ(SendMessage(window, WM_NCHITTEST, 0, MAKELPARAM(outer.left, outer.top)),
                  c.inset ? HTBORDER : HTCLIENT);
        // The backing has the size of the client area, not that of the whole window.
        EXPECT_EQ(WindowTable::Instance().Find(window)->backing.size(), QSize(c.width, c.height));
        // A child lies in its parent's client coordinates.
        const HWND inner = CreateWindow("NONCLIENTPLAIN", "", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, window,
                                        nullptr, nullptr, nullptr);
        RECT innerRect{};
        GetWindowRect(inner, &innerRect);
        EXPECT_EQ(innerRect.left, origin.x);
        EXPECT_EQ(innerRect.top, origin.y);
        // The frame keeps its width when the window is moved and sized.
        MoveWindow(window, 0, 0, 120, 90, TRUE);
        // The window grew from 100 by 80 to 120 by 90, and the client must gain exactly the same
        // 20 and 10.
        EXPECT_EQ(Client(window).right, c.width + 20);
        EXPECT_EQ(Client(window).bottom, c.height + 10);
        DestroyWindow(window);
    }
}

TEST_F(NonClientAreaTest, BorderIsAFrameAndClientEdgeIsSunken)
{
    // The handles are not kept: both children go with the top window in TearDown. The first covers
    // columns 10 to 109, the second 150 to 249.
    Child(WS_BORDER, 0);
    Child(0, WS_EX_CLIENTEDGE, 150);
    const QImage shot = Shot();
    EXPECT_EQ(At(shot, 10, 10), Sys(COLOR_WINDOWFRAME));
    EXPECT_EQ(At(shot, 109, 89), Sys(COLOR_WINDOWFRAME));
    EXPECT_EQ(At(shot, 11, 11), QColor(Qt::white).rgb()); // the client, erased with its class brush
    // The edge is two pixels deep on each side, dark at the left and light at the right, which
    // makes it look sunken. Column 150 is the outer line and 151 the inner; on the right 249 is
    // the outer and 248 the inner. The client begins at 152.
    EXPECT_EQ(At(shot, 150, 40), Sys(COLOR_BTNSHADOW));
    EXPECT_EQ(At(shot, 151, 40), Sys(COLOR_3DDKSHADOW));
    EXPECT_EQ(At(shot, 249, 40), Sys(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(At(shot, 248, 40), Sys(COLOR_3DLIGHT));
    EXPECT_EQ(At(shot, 152, 40), QColor(Qt::white).rgb());
}

TEST_F(NonClientAreaTest, APopupWithoutCaptionHasItsBorderToo)
{
    const HWND popup = CreateWindow("NONCLIENTPLAIN", "", WS_POPUP | WS_BORDER, 400, 300, 60, 40, top,
                                    nullptr, nullptr, nullptr);
    ShowWindow(popup, SW_SHOWNOACTIVATE);
    EXPECT_EQ(Client(popup).right, 58);
    EXPECT_EQ(Client(popup).bottom, 38);
    POINT origin{0, 0};
    ClientToScreen(popup, &origin);
    EXPECT_EQ(origin.x, 401);
    EXPECT_EQ(origin.y, 301);
    // The point is the popup's outermost corner pixel, on the border, and must still find the
    // popup.
    EXPECT_EQ(WindowFromPoint(POINT{400, 300}), popup);
    RunPendingMessages();
    // The border of a top-level window is looked for in the widget from WindowGeometry::Outer,
    // whose image starts at the window's corner: (0, 0) and (59, 39) are the opposite corners of
    // 60 by 40.
    QWidget* outer = WindowGeometry::Outer(*WindowTable::Instance().Find(popup));
    ASSERT_TRUE(outer->isWindow());
    const QImage shot = outer->grab().toImage();
    EXPECT_EQ(At(shot, 0, 0), Sys(COLOR_WINDOWFRAME));
    EXPECT_EQ(At(shot, 59, 39), Sys(COLOR_WINDOWFRAME));
    EXPECT_EQ(At(shot, 1, 1), QColor(Qt::white).rgb());
    DestroyWindow(popup);
}

TEST_F(NonClientAreaTest, AWindowMayPlaceItsClientAreaAndDrawItsFrameItself)
{
    // Set before Child, since the client area is already laid out while the window is created.
    ownNonClient = true;
    const HWND window = Child(WS_BORDER, 0);
    EXPECT_EQ(Client(window).right, 98);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    RECT outer{};
    GetWindowRect(window, &outer);
    // One pixel of border plus the shift of 4 that Proc adds, so the first client column in the
    // shot is 10 + 5 = 15.
    EXPECT_EQ(origin.x - outer.left, 5);
    const QImage shot = Shot();
    EXPECT_EQ(At(shot, 10, 40), Sys(COLOR_BTNFACE)); // erased, the border left undrawn
    EXPECT_EQ(At(shot, 15, 40), QColor(Qt::white).rgb());
}

TEST_F(NonClientAreaTest, TheWindowContextStartsAtTheWindowsCorner)
{
    const QRgb red = QColor(Qt::red).rgb();
    const struct {
        DWORD style;
        DWORD exStyle;
        int inset;
    } cases[] = {{WS_BORDER, 0, 1}, {0, WS_EX_CLIENTEDGE, 2}, {0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.style << " " << c.exStyle);
        const HWND window = Child(c.style, c.exStyle);
        // Lets the first erase and paint happen now; done later, they could wipe out the red pixel
        // drawn below.
        RunPendingMessages();
        HDC whole = GetWindowDC(window);
        const RECT corner{0, 0, 1, 1};
        HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(whole, &corner, brush);
        DeleteObject(brush);
        EXPECT_EQ(GetPixel(whole, 0, 0), RGB(255, 0, 0));
        ReleaseDC(window, whole);
        HDC client = GetDC(window);
        // The same pixel seen through the client context. With a frame, its (0, 0) lies inset
        // pixels further in and is still white; without one both contexts share their origin and
        // it is red.
        EXPECT_EQ(GetPixel(client, 0, 0), c.inset ? RGB(255, 255, 255) : RGB(255, 0, 0));
        ReleaseDC(window, client);
        const QImage shot = Shot();
        EXPECT_EQ(At(shot, 10, 10), red); // on the border, or on the client where there is none
        if (c.inset) {
            EXPECT_EQ(At(shot, 10 + c.inset, 10 + c.inset), QColor(Qt::white).rgb());
        }
        DestroyWindow(window);
    }
}

TEST_F(NonClientAreaTest, AWindowMayDrawItsFrameThroughTheWindowContext)
{
    const int bar = GetSystemMetrics(SM_CXVSCROLL);
    paintsFrame = true;
    for (bool standard : {false, true}) {
        SCOPED_TRACE(standard ? "then the standard frame" : "its own frame only");
        thenStandard = standard;
        const HWND window = Child(WS_BORDER | WS_HSCROLL | WS_VSCROLL, 0);
        for (int b : {SB_HORZ, SB_VERT}) {
            // A page of 10 in a range of 0 to 100 leaves something to scroll, so both bars stay.
            SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 10, 50, 0};
            SetScrollInfo(window, b, &info, TRUE);
        }
        const QRgb own = ToQColor(ownColour).rgb();
        const QRgb border = standard ? Sys(COLOR_WINDOWFRAME) : own;
        // The second size makes the frame move and be drawn again, which would reveal remains of
        // the old frame or parts left unpainted.
        for (QSize size : {QSize(100, 80), QSize(120, 90)}) {
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
            MoveWindow(window, 10, 10, size.width(), size.height(), TRUE);
            const QImage shot = Shot();
            // The last column and row of the window: for 100 by 80 at (10, 10) these are 109 and
            // 89.
            const int right = 10 + size.width() - 1, bottom = 10 + size.height() - 1;
            EXPECT_EQ(At(shot, 10, 10), border);
            EXPECT_EQ(At(shot, right, bottom), border);
            // Just inside the border and below the end of the vertical bar. The standard frame
            // leaves this square alone, so the window's own colour is expected in both rounds.
            EXPECT_EQ(At(shot, right - 1, bottom - 1), own); // the corner between the bars
            EXPECT_EQ(At(shot, 11, 11), QColor(Qt::white).rgb());
            EXPECT_NE(At(shot, right - bar / 2, 40), own); // the bar stays over the frame
            EXPECT_NE(At(shot, 40, bottom - bar / 2), own);
        }
        DestroyWindow(window);
    }
}

TEST_F(NonClientAreaTest, ClicksOnTheWindowsOwnBarsAskTheWindowToScroll)
{
    const HWND window = Child(0, 0);
    for (int bar : {SB_HORZ, SB_VERT}) {
        // Position 50 puts the thumb in the middle, leaving a page area on both sides to click.
        // The window was created without scroll bar styles; setting the range brings the bars.
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 10, 50, 0};
        SetScrollInfo(window, bar, &info, TRUE);
    }
    RunPendingMessages();
    const struct {
        int bar;
        QStyle::SubControl part;
        UINT message;
        int code;
    } cases[] = {
        {SB_VERT, QStyle::SC_ScrollBarSubLine, WM_VSCROLL, SB_LINEUP},
        {SB_VERT, QStyle::SC_ScrollBarAddLine, WM_VSCROLL, SB_LINEDOWN},
        {SB_VERT, QStyle::SC_ScrollBarSubPage, WM_VSCROLL, SB_PAGEUP},
        {SB_VERT, QStyle::SC_ScrollBarAddPage, WM_VSCROLL, SB_PAGEDOWN},
        {SB_HORZ, QStyle::SC_ScrollBarSubLine, WM_HSCROLL, SB_LINELEFT},
        {SB_HORZ, QStyle::SC_ScrollBarAddPage, WM_HSCROLL, SB_PAGERIGHT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bar << " " << c.part);
        scrolls.clear();
        scrollSenders.clear();
        Click(window, PartOfBar(window, c.bar, c.part));
        // One click gives two messages, the request and the closing SB_ENDSCROLL. The message has
        // to be compared as well, as SB_LINEUP and SB_LINELEFT have the same value.
        EXPECT_EQ(scrolls, (std::vector<Scroll>{{c.message, c.code}, {c.message, SB_ENDSCROLL}}));
        EXPECT_EQ(scrollSenders.front(), 0);        // a window's own bar, not a control
        EXPECT_EQ(GetScrollPos(window, c.bar), 50); // the window decides where it scrolls to
    }

    scrolls.clear();
    // Proc does not move the position in answer to the clicks, so the thumb is still at 50 here.
    // Dragging it 10 pixels down must therefore report a larger value.
    const POINT thumb = PartOfBar(window, SB_VERT, QStyle::SC_ScrollBarSlider);
    SimulateMouse(window, WM_LBUTTONDOWN, thumb);
    SimulateMouse(window, WM_MOUSEMOVE, POINT{thumb.x, thumb.y + 10});
    SimulateMouse(window, WM_LBUTTONUP, POINT{thumb.x, thumb.y + 10});
    RunPendingMessages();
    // Stops the test before size() - 2 could go below zero. The number of tracking messages is
    // left open; only the first and the last two are fixed.
    ASSERT_GE(scrolls.size(), 3U);
    EXPECT_EQ(scrolls.front(), (Scroll{WM_VSCROLL, SB_THUMBTRACK}));
    EXPECT_EQ(scrolls[scrolls.size() - 2], (Scroll{WM_VSCROLL, SB_THUMBPOSITION}));
    EXPECT_EQ(scrolls.back(), (Scroll{WM_VSCROLL, SB_ENDSCROLL}));
    EXPECT_GT(trackedTo, 50);
    EXPECT_EQ(trackPosMeanwhile, trackedTo);
}

TEST_F(NonClientAreaTest, BarsKeepTheirNumbersAndComeAndGoWithTheirRange)
{
    const HWND window = Child(0, 0);
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 10, 95, 0};
    // The highest position is nMax - nPage + 1 = 100 - 10 + 1 = 91, so the 95 asked for is cut to
    // 91.
    EXPECT_EQ(SetScrollInfo(window, SB_HORZ, &info, TRUE), 91); // the last page ends at the range's end
    SCROLLINFO read{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
    ASSERT_TRUE(GetScrollInfo(window, SB_HORZ, &read));
    EXPECT_EQ(read.nMin, 0);
    EXPECT_EQ(read.nMax, 100);
    EXPECT_EQ(read.nPage, 10U);
    EXPECT_EQ(read.nPos, 91);
    // SetScrollPos returns the position before the call, hence 91 and not 20.
    EXPECT_EQ(SetScrollPos(window, SB_HORZ, 20, TRUE), 91);
    ScrollBarWidget* shown = NonClientFrame::Bar(*WindowTable::Instance().Find(window), SB_HORZ);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->value(), 20);
    EXPECT_TRUE(GetWindowLong(window, GWL_STYLE) & WS_HSCROLL);
    EXPECT_EQ(Client(window).bottom, 80 - GetSystemMetrics(SM_CYHSCROLL));

    // Nothing to scroll: the bar goes and gives its space back, or stays disabled when asked to.
    SetScrollRange(window, SB_HORZ, 0, 0, FALSE);
    EXPECT_FALSE(GetWindowLong(window, GWL_STYLE) & WS_HSCROLL);
    EXPECT_EQ(Client(window).bottom, 80);
    // The window must also be told of the space it got back, through a WM_SIZE with the full 100
    // by 80.
    EXPECT_EQ(lastSize, MAKELPARAM(100, 80));
    EXPECT_EQ(NonClientFrame::Bar(*WindowTable::Instance().Find(window), SB_HORZ), nullptr);
    // The range 0 to 9 has ten positions and the page covers them all, so there is nothing to
    // scroll. SIF_DISABLENOSCROLL keeps the bar, disabled and still taking its space; the same
    // numbers without that flag, further down, remove it.
    SCROLLINFO whole{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 0, 9, 10, 0, 0};
    SetScrollInfo(window, SB_VERT, &whole, TRUE);
    EXPECT_EQ(Client(window).right, 100 - GetSystemMetrics(SM_CXVSCROLL));
    shown = NonClientFrame::Bar(*WindowTable::Instance().Find(window), SB_VERT);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isEnabled());
    whole.fMask = SIF_RANGE | SIF_PAGE;
    SetScrollInfo(window, SB_VERT, &whole, TRUE);
    EXPECT_EQ(Client(window).right, 100);

    // Neither bar has anything to scroll at this point, yet an explicit ShowScrollBar brings both
    // back, and they take their space again.
    ShowScrollBar(window, SB_BOTH, TRUE);
    EXPECT_EQ(Client(window).right, 100 - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(Client(window).bottom, 80 - GetSystemMetrics(SM_CYHSCROLL));
    ShowScrollBar(window, SB_VERT, FALSE);
    EXPECT_EQ(Client(window).right, 100);
}
} // namespace
