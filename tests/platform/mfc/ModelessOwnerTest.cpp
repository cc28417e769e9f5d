#include "FrameworkFixture.h"

#include "platform/mfc/CDialog.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPlacement.h"
#include "platform/win/windows/WindowTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <gtest/gtest.h>

using namespace framework_test;

namespace
{
const DialogTemplate modeless{WS_POPUP | WS_CAPTION | WS_VISIBLE,
                              "Modeless",
                              0,
                              0,
                              120,
                              60,
                              nullptr,
                              0,
                              {{IDCANCEL, "BUTTON", "Close", WS_VISIBLE | WS_TABSTOP, 60, 40, 50, 14}}};

class ModelessDialog : public CDialog
{
public:
    ModelessDialog() : CDialog(&modeless) {}
};

bool IsActive(HWND window)
{
    const WindowRecord* record = WindowTable::Instance().Find(window);
    return record && record->widget && QApplication::activeWindow() == record->widget->window();
}

class ModelessOwnerTest : public FrameworkFixture
{
};
} // namespace

// A window that opens another without naming a parent (an editor's button that opens a catalogue)
// may close first: the other one is the main window's, and stays.
TEST_F(ModelessOwnerTest, AModelessDialogWithoutParentOutlivesThePopUpThatWasActive)
{
    ModelessDialog editor;
    ASSERT_TRUE(editor.Create(nullptr));
    SetForegroundWindow(editor.GetSafeHwnd());
    // The window system hands the keyboard over when it gets to it.
    QElapsedTimer waited;
    waited.start();
    while (!IsActive(editor.GetSafeHwnd()) && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_TRUE(IsActive(editor.GetSafeHwnd()));

    ModelessDialog catalogue;
    ASSERT_TRUE(catalogue.Create(nullptr));
    EXPECT_EQ(::GetParent(catalogue.GetSafeHwnd()), frame->GetSafeHwnd());

    editor.DestroyWindow();
    EXPECT_TRUE(IsWindow(catalogue.GetSafeHwnd()));
    catalogue.DestroyWindow();
}
