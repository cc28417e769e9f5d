#pragma once

#include "StepRunner.h"
#include "TempFolder.h"

#include "platform/win/base/WinTypes.h"
#include "platform/win/messages/Messages.h"

#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

class App;
class QWidget;

// The program itself, started as a user starts it, on a real X server with no window manager, for a
// new user of its own: the settings given, a database in a folder of its own, no browser of the
// machine's desktop. Steps act through the X server while the program's own message loop runs.
class DesktopProgram : public ::testing::Test
{
protected:
    DesktopProgram();
    ~DesktopProgram() override;
    void SetUp() override;
    void TearDown() override;

    // The text of the profile file the program starts with.
    void WriteSettings(const std::string& text);
    // Starts the program and runs its message loop until the steps end it (through Plan > Exit,
    // or by giving up). False when it did not start.
    bool Run();

    // The program's main window and the one that is active, as the person sees them.
    HWND MainWindow() const;
    static QWidget* WidgetOf(HWND window);
    // The visible top-level windows of the program (popup menus and message boxes aside).
    static std::set<HWND> Shown();
    // A window shown that was not among the earlier ones and has come to rest, active.
    static HWND Newcomer(const std::set<HWND>& earlier);
    static HWND Control(HWND window, const std::string& text);
    static QPoint Middle(QWidget* widget);
    // A window's client area on the screen, and its frame (the window manager's, or the caption and
    // borders the program draws without one) around it, as the window system tells them.
    static QRect ClientOnScreen(HWND window);
    static QRect FrameOnScreen(HWND window);
    // Where a person takes hold of the window's title bar: above the middle of its client area.
    static QPoint TitleBar(HWND window);
    // Clicks the control of the window whose text (without mnemonics) is the given one.
    static void ClickControl(HWND window, const std::string& text);
    // Clicks a title of the main window's menu bar, and an item of the popup menu that is open.
    void ClickMenu(const std::string& title);
    static bool ClickMenuItem(const std::string& text);

    std::unique_ptr<ScopedUserFolders> folders;
    std::unique_ptr<App> app;
    StepRunner steps{[] { PostQuitMessage(0); }};
};
