#include "dragdrop/InfoDragCursor.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/ScreenSurfaces.h"
#include "platform/win/windows/WinStyles.h"

#include <QImage>
#include <gtest/gtest.h>

namespace
{
// The screen over a shown window, and a screen context.
class InfoDragCursorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.CreateEx(0, nullptr, "", WS_VISIBLE, 40, 30, 400, 200, nullptr, nullptr));
        screen = GetDC(nullptr);
        ASSERT_NE(nullptr, screen);
    }
    void TearDown() override
    {
        ReleaseDC(nullptr, screen);
        window.DestroyWindow();
    }

    // The screen's top-left part, where the window lies, as the windows show it.
    QImage Screen() const { return ScreenSurfaces::Read(QRect(0, 0, 800, 600)); }
    QRgb At(const QImage& image, LONG x, LONG y) const
    {
        return image.pixel(static_cast<int>(x), static_cast<int>(y));
    }

    CWnd window;
    HDC screen = nullptr;
};
} // namespace

// The box is centred on the point with a black frame; wherever it went, the screen is as before
// once it ends, and a place it left is put back at once.
TEST_F(InfoDragCursorTest, TheBoxFollowsThePointAndLeavesTheScreenAsItWas)
{
    const QImage before = Screen();
    InfoDragCursor box;
    box.SetBox(RECT{0, 0, 200, 14});
    box.SetText("Begin: 10:45  Moved: 0:45");
    box.Begin();
    EXPECT_FALSE(box.IsShown());
    box.MoveTo(&window, POINT{150, 60});
    ASSERT_TRUE(box.IsShown());
    POINT centre{150, 60};
    window.ClientToScreen(&centre);
    const RECT first = box.GetScreenRect();
    EXPECT_EQ(centre.x - 100, first.left);
    EXPECT_EQ(centre.y - 7, first.top);
    EXPECT_EQ(200, first.right - first.left);
    EXPECT_EQ(14, first.bottom - first.top);
    const QImage shown = Screen();
    EXPECT_EQ(qRgb(0, 0, 0), At(shown, first.left, first.top)) << "the frame";
    EXPECT_NE(At(before, first.left + 100, first.top + 1), At(shown, first.left + 100, first.top + 1));

    box.MoveTo(&window, POINT{150, 160});
    const QImage moved = Screen();
    EXPECT_EQ(At(before, first.left, first.top), At(moved, first.left, first.top)) << "the old place is back";
    EXPECT_EQ(At(before, first.left + 100, first.top + 1), At(moved, first.left + 100, first.top + 1));
    box.End();
    EXPECT_FALSE(box.IsShown());
    EXPECT_EQ(before, Screen());
}

namespace
{
// A picture that counts its paints.
class CountingCursor : public DragCursor
{
public:
    int draws = 0;

protected:
    SIZE Measure(HDC) override { return SIZE{10, 10}; }
    void Draw(HDC, const RECT&) override { ++draws; }
};
} // namespace

// Moving to the same point again paints nothing; a window that cannot convert the point moves
// nothing.
TEST_F(InfoDragCursorTest, TheSamePointOrNoWindowPaintsNothing)
{
    CountingCursor cursor;
    cursor.Begin();
    cursor.MoveTo(&window, POINT{50, 50});
    cursor.MoveTo(&window, POINT{50, 50});
    EXPECT_EQ(cursor.draws, 1);
    const RECT at = cursor.GetScreenRect();
    CWnd windowless;
    cursor.MoveTo(&windowless, POINT{80, 80});
    EXPECT_EQ(cursor.draws, 1);
    EXPECT_EQ(cursor.GetScreenRect().left, at.left);
    cursor.End();
}
