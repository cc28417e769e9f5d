#pragma once

#include "platform/win/base/WinTypes.h"

class QWidget;

// The "STATIC" control: text (left, centred, right) or an etched line over Qt widgets; with SS_NOTIFY a
// click sends STN_CLICKED to the parent.
class StaticControl
{
public:
    static QWidget* Create(HWND window, const CREATESTRUCT& create, QWidget* parent);
    static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};
