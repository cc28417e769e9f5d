/*
 * Checks the tooltip that follows the cursor, from its window's size and painting up to the shared
 * CursorToolTip object that shows, moves and ends it. A test starts the tooltip with a parent, an
 * optional client and an optional factory, shows a text at a point and then inspects the resulting
 * window. The client is polled by a timer and ends the tooltip by answering nonzero. Since
 * CursorToolTip is one shared instance, the fixture hides the tooltip after each test so that no
 * state reaches the next.
 */
#include "controls/CursorToolTip.h"
#include "controls/ClientToolTipTimeOut.h"
#include "controls/DrawEnhancedText.h"
#include "controls/EnhancedTextFactory.h"
#include "controls/ToolTipWindow.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/gdi/Gdi.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace
{
// Makes ordinary tooltip windows and counts them, which shows when a tooltip is created and when
// an existing one is reused. The counter belongs to the test and must outlive the factory.
class CountingFactory : public ToolTipFactory
{
public:
    explicit CountingFactory(int& made) : made_(made) {}
    ToolTip* Create(const char* text) override
    {
        ++made_;
        return new ToolTipWindow(text);
    }

private:
    int& made_;
};

// A client whose reply the test sets: 0 keeps the tooltip, nonzero ends it. asked tells the test
// that the timer has ticked.
class AnswerTimeOut : public ToolTipTimeOut
{
public:
    int answer = 0;
    int asked = 0;
    int TimeOut(HWND, int, int) override
    {
        ++asked;
        return answer;
    }
};

// Runs the event loop until the condition holds, at most two seconds.
bool RunUntil(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(2000);
    // Each round handles events for up to 20 ms, so timers can fire while the test waits.
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

RECT WindowRect(HWND window)
{
    RECT r{0, 0, 0, 0};
    GetWindowRect(window, &r);
    return r;
}

class CursorToolTipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(main.CreateEx(0, nullptr, "", WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        ToolTipWindow::SetMainWindow(main);
    }
    // The tooltip is hidden and the main window setting cleared while the window they refer to
    // still exists.
    void TearDown() override
    {
        HideCursorToolTip();
        ToolTipWindow::SetMainWindow(nullptr);
        main.DestroyWindow();
        RunPendingMessages();
    }
    // Null when there is no tooltip, and also when the factory made some other type, since
    // dynamic_cast then yields null.
    HWND Shown() const
    {
        auto* window = dynamic_cast<ToolTipWindow*>(CursorToolTip::Instance().GetToolTip());
        return window ? window->GetSafeHwnd() : nullptr;
    }
    CWnd main;
};
} // namespace

TEST_F(CursorToolTipTest, WindowIsSizedOnceForItsLines)
{
    // The text has four lines, one of them empty. The height expected below counts three, so an
    // empty line adds nothing.
    ToolTipWindow tip("Harbour\n\nQuay wall, north\nPiling");
    LOGFONT logFont{};
    // The text is measured in the same font the tooltip is expected to use, as the expected size
    // follows from it.
    logFont.lfHeight = -8;
    std::strcpy(logFont.lfFaceName, "MS Sans Serif");
    HFONT font = CreateFontIndirect(&logFont);
    HDC dc = GetDC(tip);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE letter, widest;
    GetTextExtentPoint32(dc, "W", 1, &letter);
    GetTextExtentPoint32(dc, "Quay wall, north", 16, &widest);
    // The font is taken out of the context before both are given up.
    SelectObject(dc, old);
    ReleaseDC(tip, dc);
    DeleteObject(font);
    RECT r = WindowRect(tip);
    // The window adds 6 pixels to the widest line and 4 to the height of the lines.
    EXPECT_EQ(r.right - r.left, widest.cx + 6);
    EXPECT_EQ(r.bottom - r.top, 3 * letter.cy + 4);
    EXPECT_FALSE(IsWindowVisible(tip));
    // A longer text later keeps the size.
    tip.SetText("A much longer text than any of the lines above");
    tip.MoveTo({50, 50}, 0);
    RECT after = WindowRect(tip);
    EXPECT_EQ(after.right - after.left, r.right - r.left);
    EXPECT_TRUE(IsWindowVisible(tip));
}

// Every line of an activity's tooltip shows whole: the lines follow each other by the height the
// window was sized with, so the last one is drawn as the first is, inside the window.
TEST_F(CursorToolTipTest, TheLastLineShowsWhole)
{
    ToolTipWindow tip("W\nW\nW\nW\nW");
    tip.MoveTo({50, 50}, 0);
    RunPendingMessages();
    QWidget* client = WindowTable::Instance().Find(tip.GetSafeHwnd())->widget;
    const QImage image = client->grab().toImage();
    // The height is five lines plus 4 pixels. With lines of 13 that is 69, and (69 - 2) / 5 gives
    // 13 again, the remainder being dropped.
    const int line = (image.height() - 2) / 5;
    ASSERT_GT(line, 5);
    // Cuts out one line's strip, starting below the 1 pixel at the top.
    const auto band = [&](int index) { return image.copy(0, 1 + index * line, image.width(), line); };
    const auto inked = [](const QImage& part) {
        for (int y = 0; y < part.height(); ++y)
            for (int x = 0; x < part.width(); ++x)
                if (qGray(part.pixel(x, y)) < 100) return true;
        return false;
    };
    // The first strip must hold dark pixels, or the comparison below would also pass for two blank
    // strips.
    EXPECT_TRUE(inked(band(0)));
    EXPECT_EQ(band(4), band(0));
}

TEST_F(CursorToolTipTest, PlacementPutsTheCornerAroundThePoint)
{
    struct Case {
        int placement;
        POINT offset;
    };
    // For a 41 by 21 window the offsets are none, the full size or half of it rounded down, so 20
    // and 10. The last case, 9, shows that a value beyond the placements gives no offset.
    const Case cases[] = {{0, {0, 0}},     {1, {-41, 0}}, {2, {-20, 0}},   {3, {-41, -21}}, {4, {0, -21}},
                          {5, {-20, -21}}, {6, {0, -10}}, {7, {-41, -10}}, {8, {-20, -10}}, {9, {0, 0}}};
    for (const Case& c : cases) {
        const POINT p = ToolTipWindow::PlacementOffset(c.placement, 41, 21);
        EXPECT_EQ(p.x, c.offset.x) << c.placement;
        EXPECT_EQ(p.y, c.offset.y) << c.placement;
    }
}

TEST_F(CursorToolTipTest, ShowAtMakesTheTooltipOnTheFirstTextAndFollowsThePoint)
{
    int made = 0;
    StartCursorToolTip(&main, nullptr, new CountingFactory(made));
    EXPECT_EQ(CursorToolTip::Instance().GetTimer(), 0u); // no client, no timer
    // Neither an empty text nor null may create a tooltip, so the factory's count stays at 0.
    ShowCursorToolTipAt({100, 100}, "", 0);
    ShowCursorToolTipAt({100, 100}, nullptr, 0);
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(CursorToolTip::Instance().IsShown());

    ShowCursorToolTipAt({100, 100}, "Piling", 0);
    ASSERT_EQ(made, 1);
    HWND tip = Shown();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(IsWindowVisible(tip));
    EXPECT_EQ(WindowRect(tip).left, 100);
    EXPECT_EQ(WindowRect(tip).top, 100);
    // Painted in the info colours.
    RunPendingMessages();
    HDC dc = GetDC(tip);
    EXPECT_EQ(GetPixel(dc, 0, 0), GetSysColor(COLOR_INFOBK));
    ReleaseDC(tip, dc);

    ShowCursorToolTipAt({120, 90}, "Piling", 0);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(WindowRect(tip).left, 120);
    EXPECT_EQ(WindowRect(tip).top, 90);

    // The same point and text again leave the window where it is.
    const RECT r = WindowRect(tip);
    // Moving the window by hand makes a needless move visible: had the next call placed it again,
    // left would be 120 and not 5.
    MoveWindow(tip, 5, 5, r.right - r.left, r.bottom - r.top, FALSE);
    ShowCursorToolTipAt({120, 90}, "Piling", 0);
    EXPECT_EQ(WindowRect(tip).left, 5);

    HideCursorToolTip();
    EXPECT_EQ(CursorToolTip::Instance().GetToolTip(), nullptr);
    // Hiding destroys the window rather than only making it invisible.
    EXPECT_FALSE(IsWindow(tip));
}

TEST_F(CursorToolTipTest, TooltipNearTheMainWindowsRightEdgeIsMirroredLeftOfTheCursor)
{
    StartCursorToolTip(&main, nullptr, nullptr);
    // The point shown at lies 12 right of the cursor and 12 above it.
    SetCursorPos(350, 100);
    ShowCursorToolTipAt({362, 88}, "Quay wall", 0);
    HWND tip = Shown();
    ASSERT_NE(tip, nullptr);
    const RECT r = WindowRect(tip);
    const LONG width = r.right - r.left;
    // Confirms that the tooltip would pass the limit of 386 near the right edge of the 400 wide
    // main window, which is what triggers the mirroring.
    ASSERT_GT(362 + width, 400 - 14);
    // The right edge lands at 362 - 24 = 338, which is 12 left of the cursor at 350, just as the
    // point was 12 right of it.
    EXPECT_EQ(r.left, 362 - width - 24);
    EXPECT_EQ(r.top, 88);
}

TEST_F(CursorToolTipTest, ClientsTimeOutEndsTheTooltipWithinItsPeriod)
{
    AnswerTimeOut client;
    StartCursorToolTip(&main, &client, nullptr);
    EXPECT_NE(CursorToolTip::Instance().GetTimer(), 0u);
    ShowCursorToolTipAt({50, 50}, "Roof", 0);
    // The answer is still 0 here, so at least one tick passes with the tooltip staying up.
    ASSERT_TRUE(RunUntil([&] { return client.asked > 0; }));
    EXPECT_TRUE(CursorToolTip::Instance().IsShown());
    client.answer = 1;
    EXPECT_TRUE(RunUntil([] { return !CursorToolTip::Instance().IsShown(); }));
    // Ending the tooltip also stops the timer, so the count taken next must not grow.
    EXPECT_EQ(CursorToolTip::Instance().GetTimer(), 0u);
    const int asked = client.asked;
    QCoreApplication::processEvents();
    EXPECT_EQ(client.asked, asked); // the client is no longer asked
}

TEST_F(CursorToolTipTest, StopWithoutTooltipOnlyDisarms)
{
    AnswerTimeOut client;
    // A client alone arms the timer, so there is something to disarm although no text was shown.
    StartCursorToolTip(&main, &client, nullptr);
    HideCursorToolTip();
    EXPECT_EQ(CursorToolTip::Instance().GetTimer(), 0u);
    EXPECT_FALSE(CursorToolTip::Instance().IsShown());
}

TEST_F(CursorToolTipTest, EnhancedTextKeepsItsTextAndShowsNothing)
{
    StartCursorToolTip(&main, nullptr, new EnhancedTextFactory);
    ShowCursorToolTipAt({50, 50}, "Night", 0);
    auto* tip = dynamic_cast<DrawEnhancedText*>(CursorToolTip::Instance().GetToolTip());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->GetText(), "Night");
    // The pointer from before is used again, so the new text must reach the same object.
    ShowCursorToolTipAt({60, 60}, "Day", 0);
    EXPECT_EQ(tip->GetText(), "Day");
}

TEST_F(CursorToolTipTest, ClientTimeOutAsksWhetherTheCursorIsStillOverTheWindow)
{
    ClientToolTipTimeOut client;
    RECT r = WindowRect(main);
    // A point 10 pixels inside the window answers 0 to keep the tooltip, and one 50 pixels outside
    // answers 1 to end it.
    EXPECT_EQ(client.TimeOut(main, static_cast<int>(r.left + 10), static_cast<int>(r.top + 10)), 0);
    EXPECT_EQ(client.TimeOut(main, static_cast<int>(r.right + 50), static_cast<int>(r.bottom + 50)), 1);
}

// A modal dialog over the window, which disables the window's top-level window, takes the tooltip
// down at the timer's next tick although the cursor still lies over the window.
TEST_F(CursorToolTipTest, AModalDialogOverTheWindowEndsTheTooltip)
{
    AnswerTimeOut client;
    StartCursorToolTip(&main, &client, nullptr);
    ShowCursorToolTipAt({50, 50}, "Roof", 0);
    ASSERT_TRUE(RunUntil([&] { return client.asked > 0; }));
    ASSERT_TRUE(CursorToolTip::Instance().IsShown());
    // Disabling the window stands in for the modal dialog. The client still answers 0, so its
    // reply can't be what ends the tooltip.
    main.EnableWindow(FALSE);
    EXPECT_TRUE(RunUntil([] { return !CursorToolTip::Instance().IsShown(); }));
    main.EnableWindow(TRUE);
}
