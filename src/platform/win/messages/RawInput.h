#pragma once

#include "platform/win/base/WinTypes.h"

#include <QPoint>
#include <QString>

// One key or mouse event as Qt delivered it, before the layer turns it into a message.
struct RawInput {
    enum class Kind { MouseMove, ButtonDown, ButtonUp, DoubleClick, KeyDown, KeyUp };
    Kind kind = Kind::MouseMove;
    HWND window = nullptr;
    int button = 0; // logical: 0 left, 1 right, 2 middle
    bool shift = false;
    bool control = false;
    bool alt = false;
    QPoint global;
    int key = 0;
    bool repeat = false;
    QString text;
    DWORD time = 0;
};
