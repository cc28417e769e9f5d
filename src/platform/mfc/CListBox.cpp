/*
 * Turns list box calls into window messages and their answers into row numbers, counts or flags.
 * The operations shared with combo boxes run in the base class, which picks its message numbers
 * from the table given at construction; the methods here send LB_ messages directly.
 */
#include "platform/mfc/CListBox.h"

#include "platform/win/controls/ControlStyles.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace
{
// The entries must follow the field order of Messages: a swapped pair would still compile but send
// the wrong message. The base keeps only a reference, so the table must outlive every list box.
constexpr CListControl::Messages listBoxMessages{
    "LISTBOX",      LB_ADDSTRING,   LB_INSERTSTRING, LB_DELETESTRING,    LB_RESETCONTENT,
    LB_GETCOUNT,    LB_GETCURSEL,   LB_SETCURSEL,    LB_GETTEXT,         LB_GETTEXTLEN,
    LB_GETITEMDATA, LB_SETITEMDATA, LB_FINDSTRING,   LB_FINDSTRINGEXACT, LB_SELECTSTRING};
} // namespace

CListBox::CListBox() : CListControl(listBoxMessages) {}

int CListBox::GetSel(int index) const
{
    return Int(SendMessage(LB_GETSEL, Index(index)));
}

// This message takes the state first and the row second, the reverse of its neighbours.
int CListBox::SetSel(int index, BOOL select) const
{
    return Int(SendMessage(LB_SETSEL, static_cast<WPARAM>(select), index));
}

int CListBox::GetSelCount() const
{
    return Int(SendMessage(LB_GETSELCOUNT));
}

// The array must have room for maximum row numbers; the answer is how many were written.
int CListBox::GetSelItems(int maximum, int* rows) const
{
    return Int(SendMessage(LB_GETSELITEMS, Index(maximum), reinterpret_cast<LPARAM>(rows)));
}

int CListBox::GetText(int index, LPSTR buffer) const
{
    return Text(index, buffer);
}

int CListBox::GetTextLen(int index) const
{
    return TextLen(index);
}

int CListBox::GetTopIndex() const
{
    return Int(SendMessage(LB_GETTOPINDEX));
}

int CListBox::SetTopIndex(int index) const
{
    return Int(SendMessage(LB_SETTOPINDEX, Index(index)));
}

int CListBox::GetItemHeight(int index) const
{
    return Int(SendMessage(LB_GETITEMHEIGHT, Index(index)));
}

int CListBox::SetItemHeight(int index, UINT height) const
{
    return Int(SendMessage(LB_SETITEMHEIGHT, Index(index), MAKELPARAM(height, 0)));
}

int CListBox::GetItemRect(int index, RECT* rect) const
{
    return Int(SendMessage(LB_GETITEMRECT, Index(index), reinterpret_cast<LPARAM>(rect)));
}

UINT CListBox::ItemFromPoint(POINT point, BOOL& outside) const
{
    const auto answer =
        static_cast<ULONG_PTR>(SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
    // The answer packs two words: 0x00010004 gives outside TRUE and row 4, 0x00000004 gives row 4
    // with the point inside.
    outside = HIWORD(answer) != 0;
    return LOWORD(answer);
}

int CListBox::GetCaretIndex() const
{
    return Int(SendMessage(LB_GETCARETINDEX));
}

int CListBox::SetCaretIndex(int index, BOOL scroll) const
{
    return Int(SendMessage(LB_SETCARETINDEX, Index(index), scroll));
}

int CListBox::GetAnchorIndex() const
{
    return Int(SendMessage(LB_GETANCHORINDEX));
}
