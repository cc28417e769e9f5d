#include "DesktopProgram.h"
#include "DialogLook.h"
#include "XServer.h"

#include "app/shell/Splash.h"
#include "platform/mfc/CToolBar.h"
#include "platform/mfc/CWnd.h"
#include "platform/mfc/FrameworkIds.h"
#include "platform/win/windows/Window.h"

#include <QWidget>

namespace
{
// Whether the main window's tool bar shows the command enabled.
bool ToolBarEnables(HWND main, UINT command)
{
    auto* bar = dynamic_cast<CToolBar*>(CWnd::FromHandle(GetDlgItem(main, AFX_IDW_TOOLBAR)));
    const int index = bar ? bar->CommandToIndex(command) : -1;
    return index >= 0 && !(bar->GetButtonStyle(index) & TBBS_DISABLED);
}
} // namespace

// A new user starts the program: the splash lies above the main window until the first key, which
// needs no click first because the main window has the keyboard; the welcome dialog then comes up
// in the middle of the main window with the keyboard, and once it is closed Open Plan is enabled
// and its shortcut works, all without a click.
TEST_F(DesktopProgram, StartUpNeedsNoClick)
{
    WriteSettings("[Options]\n");
    bool splashAbove = false, mainHasKeyboard = false, greyBeforeWelcome = false;
    bool welcomeCentred = false, enabledAfterWelcome = false;
    std::set<HWND> before;
    steps.Await("the main window and the splash on the screen", [&] {
        QWidget* main = WidgetOf(MainWindow());
        QWidget* splash = WidgetOf(SplashWindow());
        if (!main || !splash || !main->isVisible() || !splash->isVisible() || !main->isActiveWindow())
            return false;
        splashAbove = xserver::Above(splash, main);
        mainHasKeyboard = xserver::InputFocus() == static_cast<unsigned long>(main->winId());
        greyBeforeWelcome = !ToolBarEnables(MainWindow(), ID_FILE_OPEN);
        before = Shown();
        return true;
    });
    steps.Do("a key", [] { xserver::Key("shift"); });
    HWND welcome = nullptr;
    steps.Await("the welcome dialog in place of the splash", [&] {
        welcome = SplashWindow() ? nullptr : Newcomer(before);
        if (welcome) welcomeCentred = CentredOn(welcome, MainWindow());
        return welcome != nullptr;
    });
    steps.Do("Escape", [] { xserver::Key("Escape"); });
    steps.Await(
        "the welcome dialog closed and Open Plan enabled",
        [&] {
            if (IsWindow(welcome) && IsWindowVisible(welcome)) return false;
            enabledAfterWelcome = ToolBarEnables(MainWindow(), ID_FILE_OPEN);
            return enabledAfterWelcome;
        },
        10);
    steps.Do("Ctrl+O", [&] {
        before = Shown();
        xserver::Key("ctrl+o");
    });
    HWND plans = nullptr;
    steps.Await("the plans", [&] { return (plans = Newcomer(before)) != nullptr; });
    steps.Do("Escape", [] { xserver::Key("Escape"); });
    steps.Await("the plans closed", [&] { return !IsWindow(plans) || !IsWindowVisible(plans); });
    steps.Do("Plan", [&] { ClickMenu("Plan"); });
    steps.Await("Exit", [] { return ClickMenuItem("Exit"); });
    ASSERT_TRUE(Run());
    EXPECT_TRUE(splashAbove);
    EXPECT_TRUE(mainHasKeyboard);
    EXPECT_TRUE(greyBeforeWelcome);
    EXPECT_TRUE(welcomeCentred);
    EXPECT_TRUE(enabledAfterWelcome);
}
