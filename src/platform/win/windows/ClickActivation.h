#pragma once

#include <QObject>

// A press of a mouse button on a top-level window that is not active makes it the active window,
// as the window system does for a click: where no window manager does it, the layer does. A
// disabled window, such as the owner of an open modal dialog, stays as it is.
class ClickActivation : public QObject
{
public:
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
