/*
 * Draws through a context for the whole screen and checks that the result ends up in the backing
 * images of the windows underneath. The fixture keeps a two-coloured window, its screen rectangle
 * and a screen context. The tests draw through one of the contexts or through the image list's
 * drag calls, then compare two views: the window's own backing image and the pixel the screen
 * context reports. A snapshot taken before the drawing serves as the reference for what must be
 * unchanged afterwards.
 */
#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/FrameDrawing.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/ImageList.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include "../MemoryCanvas.h"

#include <QApplication>

#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace
{
// A shown window with two colours on it, and a screen context over it.
class ScreenFeedbackTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = DefWindowProc;
        windowClass.lpszClassName = "FEEDBACKPLAIN";
        RegisterClass(&windowClass);
        window = CreateWindow("FEEDBACKPLAIN", "", WS_POPUP | WS_VISIBLE, 40, 30, 100, 80, nullptr, nullptr,
                              nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        // Green fills client x 0 to 49 and grey 50 to 99, so a shape that crosses x = 50 is tried
        // on two colours.
        HDC dc = GetDC(window);
        const RECT left{0, 0, 50, 80};
        const RECT right{50, 0, 100, 80};
        HBRUSH green = CreateSolidBrush(RGB(0, 160, 40));
        HBRUSH grey = CreateSolidBrush(RGB(200, 200, 200));
        FillRect(dc, &left, green);
        FillRect(dc, &right, grey);
        ReleaseDC(window, dc);
        DeleteObject(green);
        DeleteObject(grey);
        // A popup without border or caption has the same origin for client and window coordinates,
        // so this rectangle is enough to turn a screen point into a pixel of the backing image.
        GetWindowRect(window, &place);
        screen = GetDC(nullptr);
        ASSERT_NE(screen, nullptr);
    }
    void TearDown() override
    {
        // TearDown also runs when an assertion in SetUp has failed, and then there may be no
        // screen context to release.
        if (screen) ReleaseDC(nullptr, screen);
        DestroyWindow(window);
    }
    QImage Pixels() const
    {
        WindowRecord* record = WindowTable::Instance().Find(window);
        // Painting on the backing image is ended before it is read. The copy is a deep one, so a
        // snapshot keeps its pixels while later drawing changes the window.
        DeviceContextTable::Instance().EndPainting(&record->backing);
        return record->backing.copy();
    }
    // The screen's pixel at a screen point, as the windows show it.
    QRgb ScreenPixel(int x, int y) const
    {
        // COLORREF has red in its lowest byte and QRgb has blue there, so the channels are taken
        // apart and put together again. qRgb sets alpha to 255, which is why values compared with
        // this one get 0xFF000000 added.
        const COLORREF c = GetPixel(screen, x, y);
        return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
    }
    // The window's own pixel at a screen point.
    QRgb WindowPixel(int x, int y) const
    {
        return Pixels().pixel(x - static_cast<int>(place.left), y - static_cast<int>(place.top)) | 0xFF000000u;
    }
    HWND window = nullptr;
    HDC screen = nullptr;
    RECT place{};
};

// Rubber bands and drag outlines drawn on the screen show on the window under them, and drawing them
// again takes them off to the pixel.
TEST_F(ScreenFeedbackTest, InvertingDrawingOnTheScreenLandsOnTheWindowAndUndoesItself)
{
    // Each case must invert the top left pixel of its box, as the loop looks there, and must leave
    // the context as it found it, as the next case uses the same one.
    struct Case {
        const char* name;
        std::function<void(HDC, const RECT&)> draw;
    };
    const Case cases[] = {
        {"R2_NOT rectangle",
         [](HDC dc, const RECT& box) {
             HGDIOBJ brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
             const int old = SetROP2(dc, R2_NOT);
             Rectangle(dc, box.left, box.top, box.right, box.bottom);
             SetROP2(dc, old);
             SelectObject(dc, brush);
         }},
        {"R2_NOT filled ellipse",
         [](HDC dc, const RECT& box) {
             // The ellipse starts 10 pixels further left and up so that the box's corner lies
             // inside the curve. In the window it spans (10, 0) to (80, 60), with its centre at
             // (45, 30), and (20, 10) is just within it.
             HGDIOBJ brush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
             const int old = SetROP2(dc, R2_NOT);
             Ellipse(dc, box.left - 10, box.top - 10, box.right, box.bottom);
             SetROP2(dc, old);
             SelectObject(dc, brush);
         }},
        {"R2_XORPEN line",
         [](HDC dc, const RECT& box) {
             // XOR with white flips each colour bit, so this pen inverts just as R2_NOT does. The
             // line includes its starting point, which is the pixel checked.
             HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
             HGDIOBJ old = SelectObject(dc, pen);
             SetROP2(dc, R2_XORPEN);
             MoveToEx(dc, box.left, box.top, nullptr);
             LineTo(dc, box.right, box.top);
             SetROP2(dc, R2_COPYPEN);
             SelectObject(dc, old);
             DeleteObject(pen);
         }},
        {"PATINVERT",
         [](HDC dc, const RECT& box) {
             // With a white brush PATINVERT inverts too: green (0, 160, 40) becomes (255, 95,
             // 215), and a second pass brings it back.
             HBRUSH brush = CreateSolidBrush(RGB(255, 255, 255));
             HGDIOBJ old = SelectObject(dc, brush);
             PatBlt(dc, box.left, box.top, 60, 50, PATINVERT);
             SelectObject(dc, old);
             DeleteObject(brush);
         }},
        {"DSTINVERT", [](HDC dc, const RECT& box) { PatBlt(dc, box.left, box.top, 60, 50, DSTINVERT); }},
        {"InvertRect", [](HDC dc, const RECT& box) { InvertRect(dc, &box); }},
        {"DrawFocusRect", [](HDC dc, const RECT& box) { DrawFocusRect(dc, &box); }},
    };
    // A shape from (20, 10) to (80, 60) in the window, across both colours; drawn through the screen
    // and, as the window keeps its image opaque under such drawing, through the window's own context.
    const int x = static_cast<int>(place.left) + 20;
    const int y = static_cast<int>(place.top) + 10;
    // Both rectangles name the same pixels, one in screen and one in client coordinates.
    const RECT onScreen{x, y, x + 60, y + 50};
    const RECT inWindow{20, 10, 80, 60};
    HDC windowDC = GetDC(window);
    const QImage before = Pixels();
    // Only the colour bits are flipped: opaque green 0xFF00A028 becomes 0xFFFF5FD7. A drawing that
    // changed alpha would fail the comparison.
    const QRgb inverted = before.pixel(20, 10) ^ 0x00FFFFFFu;
    for (const Case& c : cases) {
        // All passes share one reference image, so each has to restore the window before the next
        // begins.
        for (const auto& [dc, box] : {std::pair{screen, onScreen}, std::pair{windowDC, inWindow}}) {
            SCOPED_TRACE(std::string(c.name) + (dc == screen ? " on the screen" : " in the window"));
            c.draw(dc, box);
            const QImage once = Pixels();
            EXPECT_EQ(once.pixel(20, 10), inverted) << "inverted at the shape's place, and opaque";
            EXPECT_EQ(ScreenPixel(x, y), once.pixel(20, 10) | 0xFF000000u) << "the screen shows the window";
            c.draw(dc, box);
            // The whole image is compared, so a single pixel left over anywhere fails the case.
            EXPECT_EQ(Pixels(), before) << "drawn twice, the window is as it was";
        }
    }
    ReleaseDC(window, windowDC);
}

// What is drawn on the screen lands on the windows where each is seen, and nowhere else: a window over
// another keeps the drawing from the one below, and no window of its own covers the screen.
TEST_F(ScreenFeedbackTest, PlainDrawingOnTheScreenLandsOnTheWindowsWhereTheyAreSeen)
{
    // Counted before the second window exists, so that window alone accounts for the one more
    // expected below.
    const int topLevelsBefore = static_cast<int>(QApplication::topLevelWidgets().size());
    // A second window over the right half of the first.
    HWND over = CreateWindow("FEEDBACKPLAIN", "", WS_POPUP | WS_VISIBLE, static_cast<int>(place.left) + 60,
                             static_cast<int>(place.top), 100, 80, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(over, nullptr);
    {
        HDC dc = GetDC(over);
        const RECT all{0, 0, 100, 80};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        ReleaseDC(over, dc);
    }
    const QImage before = Pixels();
    // In the first window the box covers x 20 to 79. The part from 20 to 59 is seen there, and the
    // part from 60 to 79 lies on the second window as its x 0 to 19.
    const RECT box{static_cast<int>(place.left) + 20, static_cast<int>(place.top) + 10,
                   static_cast<int>(place.left) + 80, static_cast<int>(place.top) + 30};
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(screen, &box, red);
    DeleteObject(red);
    EXPECT_EQ(static_cast<int>(QApplication::topLevelWidgets().size()), topLevelsBefore + 1)
        << "no window of its own is made for the screen";
    EXPECT_EQ(WindowPixel(box.left + 1, box.top + 1), qRgb(255, 0, 0)) << "on the window below, where seen";
    // box.left + 50 is x 70 in the first window, under the second one, so the old colour must
    // still be there.
    EXPECT_EQ(WindowPixel(box.left + 50, box.top + 1), before.pixel(70, 11) | 0xFF000000u)
        << "not where the other window hides it";
    // The same point seen from the second window, which starts 60 pixels further right: 70 - 60 =
    // 10.
    WindowRecord* record = WindowTable::Instance().Find(over);
    DeviceContextTable::Instance().EndPainting(&record->backing);
    EXPECT_EQ(record->backing.pixel(10, 11) | 0xFF000000u, qRgb(255, 0, 0)) << "on the window above";
    // On the screen both points are red, as each shows the topmost window there.
    EXPECT_EQ(ScreenPixel(box.left + 1, box.top + 1), qRgb(255, 0, 0));
    EXPECT_EQ(ScreenPixel(box.left + 50, box.top + 1), qRgb(255, 0, 0));
    DestroyWindow(over);
}

TEST_F(ScreenFeedbackTest, DragImageFollowsTheMovesAndIsGoneAfterTheDrag)
{
    MemoryCanvas strip(4, 4);
    const RECT all{0, 0, 4, 4};
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(strip.dc, &all, blue);
    DeleteObject(blue);
    HIMAGELIST list = ImageList_Create(4, 4, ILC_COLOR24, 1, 1);
    ASSERT_EQ(ImageList_Add(list, strip.bitmap, nullptr), 0);
    const QRgb image = qRgb(0, 0, 255);
    const QRgb green = qRgb(0, 160, 40);
    const QImage before = Pixels();

    EXPECT_FALSE(ImageList_DragEnter(nullptr, 0, 0)) << "no drag begun";
    ASSERT_TRUE(ImageList_BeginDrag(list, 0, 1, 1));
    // Positions relative to the window's corner; the hot spot (1, 1) lies at them.
    ASSERT_TRUE(ImageList_DragEnter(window, 10, 10));
    const int x = static_cast<int>(place.left);
    const int y = static_cast<int>(place.top);
    // With the hot spot at (1, 1) the image starts at 10 - 1 = 9 and is 4 pixels wide, so it
    // covers 9 to 12. These are its first and last corners.
    EXPECT_EQ(ScreenPixel(x + 9, y + 9), image);
    EXPECT_EQ(ScreenPixel(x + 12, y + 12), image);

    EXPECT_TRUE(ImageList_DragMove(30, 20));
    EXPECT_EQ(ScreenPixel(x + 9, y + 9), green) << "the old place is clear";
    EXPECT_EQ(ScreenPixel(x + 29, y + 19), image);

    EXPECT_TRUE(ImageList_DragShowNolock(FALSE));
    EXPECT_EQ(ScreenPixel(x + 29, y + 19), green);
    EXPECT_TRUE(ImageList_DragMove(50, 20));
    // x 49 is the last green column, so the bare window still shows green here.
    EXPECT_EQ(ScreenPixel(x + 49, y + 19), green) << "hidden, it moves unseen";
    EXPECT_TRUE(ImageList_DragShowNolock(TRUE));
    // Shown again, the image appears where the hidden move took it, not where it was hidden.
    EXPECT_EQ(ScreenPixel(x + 49, y + 19), image);

    // Ending the drag while the image is shown must also take it off the window.
    ImageList_EndDrag();
    EXPECT_EQ(ScreenPixel(x + 49, y + 19), green);
    EXPECT_EQ(Pixels(), before) << "the window is as it was before the drag";
    EXPECT_FALSE(ImageList_DragMove(10, 10));
    ImageList_Destroy(list);
}

} // namespace
