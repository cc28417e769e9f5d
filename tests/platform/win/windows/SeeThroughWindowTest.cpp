#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{
// A shown window painted grey with a green stripe, and a see-through child over its middle, as a
// drag lays its drawing window over the cells of a pane.
class SeeThroughWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = DefWindowProc;
        windowClass.lpszClassName = "SEETHROUGHPLAIN";
        RegisterClass(&windowClass);
        parent = CreateWindow("SEETHROUGHPLAIN", "", WS_POPUP | WS_VISIBLE, 40, 30, 120, 80, nullptr, nullptr,
                              nullptr, nullptr);
        ASSERT_NE(parent, nullptr);
        HDC dc = GetDC(parent);
        const RECT all{0, 0, 120, 80};
        const RECT stripe{0, 30, 120, 40};
        HBRUSH grey = CreateSolidBrush(RGB(200, 200, 200));
        HBRUSH green = CreateSolidBrush(RGB(0, 160, 40));
        FillRect(dc, &all, grey);
        FillRect(dc, &stripe, green);
        ReleaseDC(parent, dc);
        DeleteObject(grey);
        DeleteObject(green);
        child = CreateWindowEx(WS_EX_TRANSPARENT, "SEETHROUGHPLAIN", "", WS_CHILD | WS_VISIBLE, 20, 10, 80, 60,
                               parent, nullptr, nullptr, nullptr);
        ASSERT_NE(child, nullptr);
        QApplication::processEvents();
    }
    void TearDown() override { DestroyWindow(parent); }

    QImage Backing() const
    {
        WindowRecord* record = WindowTable::Instance().Find(parent);
        DeviceContextTable::Instance().EndPainting(&record->backing);
        return record->backing.copy();
    }
    // What the screen shows of the parent, its children included.
    QImage Shown() const { return WindowTable::Instance().Find(parent)->widget->grab().toImage(); }

    HWND parent = nullptr;
    HWND child = nullptr;
};

// The window shows what lies under it, and what is drawn on it lands on its parent's pixels within
// its own area, so an inverted frame drawn twice leaves the parent as it was.
TEST_F(SeeThroughWindowTest, DrawingLandsOnTheParentWithinTheWindow)
{
    const QImage before = Backing();
    EXPECT_EQ(Shown().pixel(50, 20), qRgb(200, 200, 200)) << "the grey under the window shows";
    EXPECT_EQ(Shown().pixel(50, 35), qRgb(0, 160, 40)) << "the stripe under the window shows";

    HDC dc = GetDC(child);
    EXPECT_EQ(GetPixel(dc, 30, 25), RGB(0, 160, 40)) << "read from the parent at the window's place";
    // A rectangle from outside the window to inside it: only the part inside is inverted.
    const RECT frame{-10, 5, 40, 30};
    InvertRect(dc, &frame);
    ReleaseDC(child, dc);
    const QImage inverted = Backing();
    EXPECT_EQ(inverted.pixel(30, 20), qRgb(55, 55, 55)) << "inside the window, at its place in the parent";
    EXPECT_EQ(inverted.pixel(10, 20), qRgb(200, 200, 200)) << "left of the window: clipped";
    EXPECT_EQ(inverted.pixel(30, 35), qRgb(255, 95, 215)) << "the stripe inside it";
    EXPECT_EQ(inverted.pixel(30, 45), qRgb(200, 200, 200)) << "below the rectangle";
    QApplication::processEvents();
    EXPECT_EQ(Shown().pixel(30, 20), qRgb(55, 55, 55)) << "shown at once";

    dc = GetDC(child);
    InvertRect(dc, &frame);
    ReleaseDC(child, dc);
    EXPECT_EQ(Backing(), before);
}
} // namespace
