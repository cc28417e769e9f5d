#include "WindowManager.h"

#include "platform/win/windows/WindowPlacement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QThread>

#include <cstdlib>
#include <string>

bool WindowManager::Asked()
{
    const char* asked = std::getenv("ORIBAST_DESKTOP_WM");
    return asked && std::string(asked) == "openbox";
}

WindowManager::WindowManager()
{
    if (!Asked()) return;
    // Its own configuration and theme lie where the system keeps them, not in the test's folders.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_DIRS", "/etc/xdg");
    environment.insert("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start("openbox", {"--sm-disable"});
    if (!process_.waitForStarted(10000)) return;
    // It runs once it names itself on the root window; the program asks the same question.
    QElapsedTimer clock;
    clock.start();
    while (!WindowManagerRuns() && process_.state() == QProcess::Running && clock.elapsed() < 20000) {
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    started_ = WindowManagerRuns();
}

WindowManager::~WindowManager()
{
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) process_.kill();
    process_.waitForFinished(5000);
}
