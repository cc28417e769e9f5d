#pragma once

#include "platform/win/base/WinTypes.h"

class QWidget;

// The "COMBOBOX" control over a QComboBox: a drop-down list (CBS_DROPDOWNLIST) or an edit field with a
// list (CBS_DROPDOWN, CBS_SIMPLE); strings with item data, sorted insertion (CBS_SORT, without regard
// to case); a selection by the user sends CBN_SELCHANGE, typing CBN_EDITCHANGE.
class ComboBoxControl
{
public:
    static QWidget* Create(HWND window, const CREATESTRUCT& create, QWidget* parent);
    static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};
