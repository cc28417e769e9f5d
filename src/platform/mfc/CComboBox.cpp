/*
 * Adapts the shared list operations to a combo box by giving the base class a table of combo-box
 * messages; the drop-down and text-limit messages are sent directly.
 */
#include "platform/mfc/CComboBox.h"

#include "platform/win/controls/ControlStyles.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace
{
// The entries are positional and must follow the field order of CListControl::Messages.
constexpr CListControl::Messages comboBoxMessages{
    "COMBOBOX",     CB_ADDSTRING,   CB_INSERTSTRING, CB_DELETESTRING,    CB_RESETCONTENT,
    CB_GETCOUNT,    CB_GETCURSEL,   CB_SETCURSEL,    CB_GETLBTEXT,       CB_GETLBTEXTLEN,
    CB_GETITEMDATA, CB_SETITEMDATA, CB_FINDSTRING,   CB_FINDSTRINGEXACT, CB_SELECTSTRING};
} // namespace

CComboBox::CComboBox() : CListControl(comboBoxMessages) {}

int CComboBox::GetLBText(int index, LPSTR buffer) const
{
    // No buffer size is passed, so the buffer needs room for GetLBTextLen(index) + 1 characters.
    return Text(index, buffer);
}

int CComboBox::GetLBTextLen(int index) const
{
    return TextLen(index);
}

void CComboBox::ShowDropDown(BOOL show) const
{
    SendMessage(CB_SHOWDROPDOWN, static_cast<WPARAM>(show));
}

BOOL CComboBox::GetDroppedState() const
{
    return SendMessage(CB_GETDROPPEDSTATE) != 0;
}

BOOL CComboBox::LimitText(int limit) const
{
    return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, Index(limit)));
}
