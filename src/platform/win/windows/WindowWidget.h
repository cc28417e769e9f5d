#pragma once

#include "platform/win/base/WinTypes.h"

#include <QWidget>

// The Qt widget of an ordinary window: it queues the input it receives for the window's message queue,
// sends WM_PAINT when its backing image is out of date, and copies the image to the screen.
class WindowWidget : public QWidget {
    Q_OBJECT
public:
    WindowWidget(HWND window, QWidget* parent, Qt::WindowFlags flags);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    bool QueueMouse(QEvent* event);
    bool QueueKey(QEvent* event);

    HWND window_;
    bool painting_ = false;
};
