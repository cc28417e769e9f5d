/*
 * Declares a combo box that adds item text access, the drop-down list and a text limit to
 * CListControl.
 */
#pragma once

#include "platform/mfc/CListControl.h"

// A "COMBOBOX" control object.
class CComboBox : public CListControl
{
    DECLARE_DYNAMIC(CComboBox)
public:
    CComboBox();
    int GetLBText(int index, LPSTR buffer) const;
    int GetLBTextLen(int index) const;
    void ShowDropDown(BOOL show = TRUE) const;
    BOOL GetDroppedState() const;
    BOOL LimitText(int limit) const;
};
