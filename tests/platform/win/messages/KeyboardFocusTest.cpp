#include "platform/win/base/KeyState.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace
{
QWidget* WidgetOf(HWND window)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    return record ? record->widget.data() : nullptr;
}

struct Offered {
    HWND window;
    UINT message;
    WPARAM key;
    bool control;
};
std::vector<Offered> offered;

// The frame's accelerators as the message filter sees them: Ctrl+O only.
bool Filter(MSG* msg)
{
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return false;
    const bool control = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    offered.push_back({msg->hwnd, msg->message, msg->wParam, control});
    return msg->wParam == 'O' && control;
}

// A frame as the main window is at start: a tool bar's combo box and a pane that is hidden until
// a plan opens, which had the focus before the frame was shown.
class KeyboardFocusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = DefWindowProc;
        windowClass.lpszClassName = "FOCUSFRAME";
        RegisterClass(&windowClass);
        frame = CreateWindow("FOCUSFRAME", "frame", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr, nullptr,
                             nullptr);
        combo = CreateWindow("COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, 4, 4, 120, 100,
                             frame, nullptr, nullptr, nullptr);
        pane = CreateWindow("FOCUSFRAME", "pane", WS_CHILD, 0, 40, 400, 200, frame, nullptr, nullptr, nullptr);
        ASSERT_TRUE(frame && combo && pane);
        previousFilter = SetPreTranslateHook(Filter);
        offered.clear();
    }
    void TearDown() override
    {
        SetPreTranslateHook(previousFilter);
        DestroyWindow(frame);
        RunPendingMessages();
    }
    void ShowAndActivate()
    {
        ShowWindow(frame, SW_SHOW);
        WidgetOf(frame)->activateWindow();
        ASSERT_TRUE(RunMessagesUntil([&] { return WidgetOf(frame)->isActiveWindow(); }));
        RunPendingMessages();
    }
    // A key as the window system hands it over: to the widget that has Qt's focus.
    static bool Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QWidget* focused = QApplication::focusWidget();
        if (!focused) return false;
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(focused, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QCoreApplication::sendEvent(focused, &release);
        RunPendingMessages();
        return press.isAccepted();
    }

    HWND frame = nullptr, combo = nullptr, pane = nullptr;
    PreTranslateHook previousFilter = nullptr;
};
} // namespace

// The focus window of a hidden pane cannot take the keyboard: the frame keeps it, not the combo box
// that comes first in Qt's tab chain, and its keys reach the accelerators.
TEST_F(KeyboardFocusTest, ActivatedFrameKeepsTheKeyboardWhereItsFocusWindowIsHidden)
{
    SetFocus(pane);
    ShowAndActivate();
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(frame));
    EXPECT_EQ(GetFocus(), frame);
}

// A shown focus window gets the keyboard back when its frame becomes active.
TEST_F(KeyboardFocusTest, ActivatedFrameGivesTheKeyboardToItsShownFocusWindow)
{
    ShowWindow(pane, SW_SHOW);
    SetFocus(pane);
    ShowAndActivate();
    EXPECT_EQ(QApplication::focusWidget(), WidgetOf(pane));
    EXPECT_EQ(GetFocus(), pane);
}

// With the combo box focused, keys with Ctrl go to the message filter first, with Ctrl held as the
// filter asks; a function key the combo box leaves reaches the frame, and plain keys are the combo
// box's own.
TEST_F(KeyboardFocusTest, FocusedToolBarControlOffersAcceleratorKeysToTheMessageFilter)
{
    ShowAndActivate();
    WidgetOf(combo)->setFocus(Qt::MouseFocusReason);
    RunPendingMessages();
    ASSERT_EQ(GetFocus(), combo);

    EXPECT_TRUE(Press(Qt::Key_O, Qt::ControlModifier));
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].window, combo);
    EXPECT_EQ(offered[0].message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(offered[0].key, static_cast<WPARAM>('O'));
    EXPECT_TRUE(offered[0].control);

    Press(Qt::Key_F5, Qt::NoModifier);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1].window, frame);
    EXPECT_EQ(offered[1].key, static_cast<WPARAM>(VK_F5));
    EXPECT_FALSE(offered[1].control);

    Press(Qt::Key_A, Qt::NoModifier);
    Press(Qt::Key_Down, Qt::NoModifier);
    for (std::size_t i = 2; i < offered.size(); ++i)
        EXPECT_NE(offered[i].window, combo) << offered[i].key;
    EXPECT_EQ(GetFocus(), combo);
}
