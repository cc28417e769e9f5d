/*
 * Tests the caret, the clipboard and the activation messages against what Qt really shows or
 * holds. Caret checks grab the window's widget and compare pixels, clipboard checks compare with
 * QGuiApplication's clipboard, and activation checks emit Qt's state signal and read what the
 * window procedure collected. The fixture gives caret and clipboard tests a shown window.
 */
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Caret.h"
#include "platform/win/windows/Clipboard.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
class CaretTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "CARETHOST";
        RegisterClass(&wc);
        window = CreateWindowEx(0, "CARETHOST", "", WS_OVERLAPPED, 0, 0, 60, 30, nullptr, nullptr, nullptr,
                                nullptr);
        ShowWindow(window, SW_SHOW);
        SetCaretBlinkTime(100000); // no blink phase change within a test
    }
    void TearDown() override
    {
        // The caret goes before the window it belongs to, and the last messages are run so that
        // none are left for the next test.
        DestroyCaret();
        DestroyWindow(window);
        RunPendingMessages();
    }
    // Compares with the pixel at (50, 25), which lies inside the 60 by 30 window and away from the
    // caret positions used here. This works because the background has one colour.
    bool Inverted(int x, int y) const
    {
        const QImage image = WindowTable::Instance().Find(window)->widget->grab().toImage();
        return image.pixelColor(x, y) != image.pixelColor(50, 25);
    }
    HWND window = nullptr;
};

TEST_F(CaretTest, ShownCaretInvertsItsPixelsAndHidingCounts)
{
    // One pixel wide and ten high: at (5, 3) the caret covers rows 3 to 12 of column 5, so (5, 12)
    // is its last pixel and (6, 3) is already outside.
    ASSERT_TRUE(CreateCaret(window, nullptr, 1, 10));
    SetCaretPos(5, 3);
    EXPECT_FALSE(Inverted(5, 3)); // a new caret is hidden
    ShowCaret(window);
    EXPECT_TRUE(Inverted(5, 3));
    EXPECT_TRUE(Inverted(5, 12));
    EXPECT_FALSE(Inverted(6, 3));
    POINT at{};
    ASSERT_TRUE(GetCaretPos(&at));
    EXPECT_EQ(at.x, 5);
    EXPECT_EQ(at.y, 3);
    // Two hides need two shows. After the first ShowCaret one hide is still outstanding, and the
    // second one brings the caret back.
    HideCaret(window);
    HideCaret(window);
    ShowCaret(window);
    EXPECT_FALSE(Inverted(5, 3));
    ShowCaret(window);
    SetCaretPos(20, 3);
    EXPECT_TRUE(Inverted(20, 3));
    EXPECT_FALSE(Inverted(5, 3));
    DestroyCaret();
    EXPECT_FALSE(Inverted(20, 3));
    EXPECT_FALSE(GetCaretPos(&at));
}

TEST_F(CaretTest, ClipboardTextRoundTripsThroughTheDesktop)
{
    ASSERT_TRUE(OpenClipboard(window));
    EXPECT_FALSE(OpenClipboard(window)); // one opener at a time
    EmptyClipboard();
    const char text[] = "09:45 \xC3\x86r\xC3\xB8";
    // sizeof counts the terminating null, which the reader needs to find the end of the text. The
    // block is not freed here, since a successful SetClipboardData hands it to the clipboard.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
    std::memcpy(GlobalLock(block), text, sizeof text);
    GlobalUnlock(block);
    EXPECT_EQ(SetClipboardData(CF_TEXT, block), block);
    CloseClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(text));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));

    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr); // not open
    ASSERT_TRUE(OpenClipboard(nullptr));
    auto data = static_cast<HGLOBAL>(GetClipboardData(CF_TEXT));
    ASSERT_NE(data, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(data)), text);
    EmptyClipboard();
    CloseClipboard();
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
}
// Holds the wParam of WM_ACTIVATEAPP for parent and child alike, so a message to the child would
// show up as an extra entry.
std::vector<WPARAM> activations;

LRESULT ActivationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ACTIVATEAPP) activations.push_back(wParam);
    return DefWindowProc(window, message, wParam, lParam);
}

TEST(ActivateAppTest, TopLevelWindowsHearWhenTheProgramLosesAndRegainsTheInput)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = ActivationProc;
    wc.lpszClassName = "ACTIVATIONHOST";
    RegisterClass(&wc);
    const HWND window =
        CreateWindowEx(0, "ACTIVATIONHOST", "", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
    const HWND child =
        CreateWindowEx(0, "ACTIVATIONHOST", "", WS_CHILD, 0, 0, 5, 5, window, nullptr, nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // Starts from a known active state; whatever this first signal causes is then cleared away.
    Q_EMIT app->applicationStateChanged(Qt::ApplicationActive);
    activations.clear();
    Q_EMIT app->applicationStateChanged(Qt::ApplicationInactive);
    Q_EMIT app->applicationStateChanged(Qt::ApplicationHidden); // still without the input: no news
    Q_EMIT app->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(activations, (std::vector<WPARAM>{FALSE, TRUE})); // the child hears nothing
    DestroyWindow(window);
    RunPendingMessages();
}
} // namespace
