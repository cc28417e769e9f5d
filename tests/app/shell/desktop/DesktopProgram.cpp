/*
 * Runs the real program inside a test fixture and gives the steps their means to find and click
 * its windows. SetUp isolates the environment before the App exists; the test then queues its
 * steps and calls Run, which starts them and stays in the message loop until the program quits.
 * Windows are named by HWND but located through their Qt widgets, so most helpers go from handle
 * to widget to screen point. Lookups answer null or false for what is not there yet, so that
 * waiting steps can poll them.
 */
#include "DesktopProgram.h"

#include "XServer.h"

#include "app/ProgramServices.h"
#include "app/shell/App.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/menus/MenuBarHost.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowGeometry.h"
#include "platform/win/windows/WindowTable.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <map>

namespace
{
// Reduces a label to what the user reads: "&Save", a tab and "Ctrl+S" become "Save", and "A && B"
// becomes "A & B". A lone ampersand at the very end is kept.
QString Plain(QString text)
{
    text = text.section('\t', 0, 0);
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        plain += text[i];
    }
    return plain;
}

QAction* ActionOf(const QList<QAction*>& actions, const std::string& text)
{
    for (QAction* action : actions)
        if (!action->isSeparator() && Plain(action->text()).toStdString() == text) return action;
    return nullptr;
}
} // namespace

DesktopProgram::DesktopProgram() = default;

DesktopProgram::~DesktopProgram() = default;

void DesktopProgram::SetUp()
{
    // The skip returns from SetUp at once, so folders stays null and the environment is untouched.
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs a real X server: the test runs through tests/support/run-on-xvfb";
    folders = std::make_unique<ScopedUserFolders>();
    namespace fs = std::filesystem;
    const fs::path root = folders->Root();
    fs::create_directories(root / "runtime");
    fs::permissions(root / "runtime", fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
    // The desktop of the test's own folders: no browser of the machine is registered there.
    fs::create_directories(root / "system");
    setenv("XDG_DATA_DIRS", (root / "system").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (root / "system").c_str(), 1);
    // Qt chooses its desktop integration by these variables; without them the look does not depend
    // on the machine's session.
    unsetenv("XDG_CURRENT_DESKTOP");
    unsetenv("DESKTOP_SESSION");
    InstallProgramServices();
}

void DesktopProgram::TearDown()
{
    // The program goes first, so its folders still exist while it is being destroyed.
    app.reset();
    folders.reset();
}

void DesktopProgram::WriteSettings(const std::string& text)
{
    std::filesystem::create_directories(folders->ConfigFolder());
    // The temporary stream closes at the end of the statement, so the text is written out before
    // Run can start the program.
    std::ofstream(folders->ConfigFolder() + "/oribast.ini") << text;
}

bool DesktopProgram::Run()
{
    app = std::make_unique<App>();
    if (!app->InitInstance()) {
        app->ExitInstance();
        return false;
    }
    // Must come before app->Run(), which does not return until the message loop ends.
    steps.Start();
    app->Run();
    // The steps end the program through its menu: its main window is gone by then.
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    // When the steps gave up, the loop was ended by a quit message and the window is still there.
    // The pointer is cleared first, so MainWindow() answers null while the window is destroyed.
    if (CWnd* main = app->m_pMainWnd) {
        app->m_pMainWnd = nullptr;
        main->DestroyWindow();
        RunPendingMessages();
    }
    EXPECT_TRUE(steps.Finished());
    return true;
}

HWND DesktopProgram::MainWindow() const
{
    return app && app->m_pMainWnd ? app->m_pMainWnd->GetSafeHwnd() : nullptr;
}

QWidget* DesktopProgram::WidgetOf(HWND window)
{
    WindowRecord* record = WindowTable::Instance().Find(window);
    return record && record->widget ? WindowGeometry::Outer(*record) : nullptr;
}

std::set<HWND> DesktopProgram::Shown()
{
    std::set<HWND> shown;
    for (HWND window : WindowTable::Instance().All()) {
        if (GetWindowLong(window, GWL_STYLE) & WS_CHILD) continue;
        QWidget* widget = WidgetOf(window);
        // Both Qt and the program's own window state must call the window visible.
        if (widget && widget->isVisible() && IsWindowVisible(window)) shown.insert(window);
    }
    return shown;
}

HWND DesktopProgram::Newcomer(const std::set<HWND>& earlier)
{
    // Where a window was last seen: one that has not moved since the round before is at rest.
    static std::map<HWND, QRect> seen;
    // While a popup is open no window counts as a newcomer, so the waiting step polls again.
    if (QApplication::activePopupWidget()) return nullptr;
    for (HWND window : Shown()) {
        if (earlier.count(window)) continue;
        QWidget* widget = WidgetOf(window);
        const QRect place = widget->geometry();
        // It takes two calls to accept a window: the first records its place, and a later one
        // returns it if the place is unchanged and it is active. A window still moving only
        // updates its record.
        const bool resting = seen.count(window) && seen[window] == place;
        seen[window] = place;
        if (resting && widget->isActiveWindow()) return window;
    }
    return nullptr;
}

HWND DesktopProgram::Control(HWND window, const std::string& text)
{
    for (HWND child : WindowTable::Instance().Children(window)) {
        char buffer[256] = {};
        GetWindowText(child, buffer, sizeof buffer);
        QWidget* widget = WidgetOf(child);
        if (widget && widget->isVisible() && Plain(QString::fromUtf8(buffer)).toStdString() == text)
            return child;
        // Depth first: a control that does not match, even a hidden one, still has its children
        // searched before the next sibling.
        if (HWND inner = Control(child, text)) return inner;
    }
    return nullptr;
}

QPoint DesktopProgram::Middle(QWidget* widget)
{
    return xserver::ScreenRect(widget).center();
}

QRect DesktopProgram::ClientOnScreen(HWND window)
{
    RECT client{};
    POINT origin{0, 0};
    GetClientRect(window, &client);
    ClientToScreen(window, &origin);
    // A client rectangle starts at (0, 0), so its right and bottom are the width and height.
    return QRect(origin.x, origin.y, client.right, client.bottom);
}

QRect DesktopProgram::FrameOnScreen(HWND window)
{
    QWidget* widget = WidgetOf(window);
    return widget ? widget->frameGeometry() : QRect();
}

QPoint DesktopProgram::TitleBar(HWND window)
{
    const QRect client = ClientOnScreen(window);
    // Halfway between the frame's top and the client's top: with these at 100 and 124, the point
    // lies at 112.
    return QPoint(client.center().x(), (FrameOnScreen(window).top() + client.top()) / 2);
}

void DesktopProgram::ClickControl(HWND window, const std::string& text)
{
    const HWND control = Control(window, text);
    if (!control) {
        ADD_FAILURE() << "no control \"" << text << "\" to click";
        return;
    }
    xserver::Click(Middle(WidgetOf(control)));
}

void DesktopProgram::ClickMenu(const std::string& title)
{
    QWidget* main = WidgetOf(MainWindow());
    MenuBarHost* host = main ? MenuBarHost::Of(main) : nullptr;
    QMenuBar* bar = host ? host->Bar() : nullptr;
    QAction* action = bar ? ActionOf(bar->actions(), title) : nullptr;
    if (!action) {
        // A missing link anywhere in the chain above, from main window to action, ends here, and
        // nothing is clicked.
        ADD_FAILURE() << "no menu \"" << title << "\"";
        return;
    }
    xserver::Click(QPoint(bar->mapToGlobal(bar->actionGeometry(action).center())));
}

bool DesktopProgram::ClickMenuItem(const std::string& text)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // Answers false instead of failing the test, because steps poll this until the menu has
    // opened.
    if (!menu || !menu->isVisible()) return false;
    QAction* action = ActionOf(menu->actions(), text);
    if (!action) return false;
    xserver::Click(menu->mapToGlobal(menu->actionGeometry(action).center()));
    // True means that the click was sent, not that the command has run; callers wait for its
    // effect separately.
    return true;
}
