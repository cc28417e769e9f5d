#pragma once

#include "platform/win/base/WinTypes.h"

class QWidget;

// The "LISTBOX" control over a QListWidget: strings with item data, single or extended selection,
// sorted insertion (LBS_SORT, without regard to case), the top index; with LBS_NOTIFY a selection by the
// user sends LBN_SELCHANGE and a double click LBN_DBLCLK.
class ListBoxControl
{
public:
    static QWidget* Create(HWND window, const CREATESTRUCT& create, QWidget* parent);
    static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};
