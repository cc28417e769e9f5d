#pragma once

#include "platform/win/base/WinTypes.h"

class QWidget;

// The "tooltips_class32" control: tools by window and id (or a window as the tool), texts given or
// asked back with TTN_GETDISPINFO, relayed mouse messages, delays, activation and tracking tips.
class ToolTipControl
{
public:
    static QWidget* Create(HWND window, const CREATESTRUCT& create, QWidget* parent);
    static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The mouse messages of windows with TTF_SUBCLASS tools reach their tooltips before the window.
    static void RelaySubclassed(const MSG& msg);
    // The tips that came up by themselves go: all of them when a menu opens, those whose tool lies
    // outside the program's active window when it changed (ToolTipWidget::Dismiss).
    static void DismissAll(bool outsideActive);
};
