#pragma once

#include "platform/win/base/WinTypes.h"

#include <vector>

class QWidget;

// The "BUTTON" control: push button (default or not), check box, radio button and group box over the
// matching Qt widgets; a click sends BN_CLICKED to the parent.
class ButtonControl
{
public:
    static QWidget* Create(HWND window, const CREATESTRUCT& create, QWidget* parent);
    static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The controls of the window's group: from the nearest WS_GROUP control at or before it to the next.
    static std::vector<HWND> Group(HWND window);
    // Clears the other automatic radio buttons of the window's group.
    static void UncheckGroup(HWND window);
};
