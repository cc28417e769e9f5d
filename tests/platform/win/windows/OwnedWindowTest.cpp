#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/WindowPos.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace
{
QWidget* WidgetOf(HWND window)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    return record ? record->widget.data() : nullptr;
}

void RegisterPlainClass()
{
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = DefWindowProc;
    windowClass.lpszClassName = "OWNEDPLAIN";
    RegisterClass(&windowClass);
}
} // namespace

// A floating window owned by the main window stays above it; one without owner stands alone.
TEST(OwnedWindowTest, OwnedTopLevelWindowHasItsOwnerAsTransientParent)
{
    RegisterPlainClass();
    HWND owner = CreateWindow("OWNEDPLAIN", "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                              nullptr, nullptr, nullptr);
    HWND owned = CreateWindow("OWNEDPLAIN", "floating", WS_POPUP | WS_VISIBLE, 10, 10, 100, 80, owner,
                              nullptr, nullptr, nullptr);
    HWND alone = CreateWindow("OWNEDPLAIN", "alone", WS_POPUP | WS_VISIBLE, 10, 10, 100, 80, nullptr, nullptr,
                              nullptr, nullptr);
    ASSERT_TRUE(owner && owned && alone);
    ASSERT_NE(WidgetOf(owned)->windowHandle(), nullptr);
    EXPECT_EQ(WidgetOf(owned)->windowHandle()->transientParent(), WidgetOf(owner)->windowHandle());
    EXPECT_EQ(WidgetOf(alone)->windowHandle()->transientParent(), nullptr);
    // Owning is not containing: the owned window is still a window of its own.
    EXPECT_TRUE(WidgetOf(owned)->isWindow());
    DestroyWindow(alone);
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(owned));
}

// The window manager shows a top-level window's text as its title; a child's text stays its own.
TEST(OwnedWindowTest, TopLevelTextIsTheWindowManagersTitle)
{
    RegisterPlainClass();
    HWND frame = CreateWindow("OWNEDPLAIN", "Oribast - For everyday use", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                              nullptr, nullptr, nullptr, nullptr);
    HWND child = CreateWindow("OWNEDPLAIN", "pane", WS_CHILD, 0, 0, 50, 50, frame, nullptr, nullptr, nullptr);
    ASSERT_TRUE(frame && child);
    EXPECT_EQ(WidgetOf(frame)->windowTitle(), QString("Oribast - For everyday use"));
    SetWindowText(frame, "Oribast - Plan 1");
    SetWindowText(child, "other");
    EXPECT_EQ(WidgetOf(frame)->windowTitle(), QString("Oribast - Plan 1"));
    EXPECT_TRUE(WidgetOf(child)->windowTitle().isEmpty());
    DestroyWindow(frame);
}

// The window under a point is the topmost of the program's windows there, as they were last shown
// or raised: a drag finds its target under the pointer among several top-level windows.
TEST(OwnedWindowTest, WindowFromPointAnswersTheTopmostWindowThere)
{
    RegisterPlainClass();
    HWND lower = CreateWindow("OWNEDPLAIN", "lower", WS_POPUP | WS_VISIBLE, 400, 300, 200, 100, nullptr,
                              nullptr, nullptr, nullptr);
    HWND upper = CreateWindow("OWNEDPLAIN", "upper", WS_POPUP | WS_VISIBLE, 500, 300, 200, 100, nullptr,
                              nullptr, nullptr, nullptr);
    ASSERT_TRUE(lower && upper);
    EXPECT_EQ(WindowFromPoint(POINT{450, 350}), lower) << "only the lower one is there";
    EXPECT_EQ(WindowFromPoint(POINT{550, 350}), upper) << "shown last, it lies on top";
    SetWindowPos(lower, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(WindowFromPoint(POINT{550, 350}), lower) << "raised, it lies on top";
    ShowWindow(upper, SW_HIDE);
    ShowWindow(upper, SW_SHOW);
    EXPECT_EQ(WindowFromPoint(POINT{550, 350}), upper) << "shown again, it lies on top again";
    EXPECT_EQ(WindowFromPoint(POINT{650, 350}), upper);
    DestroyWindow(upper);
    EXPECT_EQ(WindowFromPoint(POINT{550, 350}), lower);
    DestroyWindow(lower);
}
