#pragma once

#include "platform/win/base/WinTypes.h"

#include <string>

class QWidget;

// Makes the widget of a window of a built-in control class; null for ordinary classes.
using ControlWidgetFactory = QWidget* (*)(HWND window, const CREATESTRUCT& create, QWidget* parent);

// One registered window class.
class WindowClassRecord {
public:
    std::string name;
    WNDCLASS info{};
    ControlWidgetFactory factory = nullptr;
    ATOM atom = 0;
};
