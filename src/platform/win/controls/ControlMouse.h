#pragma once

#include "platform/win/base/WinTypes.h"

class QEvent;
class QWidget;

// Mouse input on a control that the system's code draws or subclasses goes through the message queue,
// so the control's window procedure (and whoever subclassed it) sees the client mouse messages.
class ControlMouse
{
public:
    // Queues a Qt mouse event of the widget for the window; false for other events.
    static bool Queue(HWND window, const QWidget* widget, QEvent* event);
};
