#pragma once

#include <QProcess>

// A window manager (openbox) on the test's display for as long as the object lives, when the
// environment asks for one (ORIBAST_DESKTOP_WM=openbox): the same steps then run on a desktop where
// the window manager draws the frames and captions and a person moves windows by them.
class WindowManager
{
public:
    WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    ~WindowManager();

    static bool Asked();
    // False when one was asked for and did not come up.
    bool Started() const { return !Asked() || started_; }

private:
    QProcess process_;
    bool started_ = false;
};
