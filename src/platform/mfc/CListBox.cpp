#include "platform/mfc/CListBox.h"

#include "platform/win/ControlStyles.h"
#include "platform/win/WinMessages.h"

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace
{
int Int(LRESULT value)
{
    return static_cast<int>(value);
}

WPARAM Index(int index)
{
    return static_cast<WPARAM>(static_cast<LONG_PTR>(index));
}
} // namespace

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("LISTBOX", nullptr, style, rect, parent, id);
}

int CListBox::AddString(LPCSTR text) const
{
    return Int(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

int CListBox::InsertString(int index, LPCSTR text) const
{
    return Int(SendMessage(LB_INSERTSTRING, Index(index), reinterpret_cast<LPARAM>(text)));
}

int CListBox::DeleteString(UINT index) const
{
    return Int(SendMessage(LB_DELETESTRING, index));
}

void CListBox::ResetContent() const
{
    SendMessage(LB_RESETCONTENT);
}

int CListBox::GetCount() const
{
    return Int(SendMessage(LB_GETCOUNT));
}

int CListBox::GetCurSel() const
{
    return Int(SendMessage(LB_GETCURSEL));
}

int CListBox::SetCurSel(int index) const
{
    return Int(SendMessage(LB_SETCURSEL, Index(index)));
}

int CListBox::GetSel(int index) const
{
    return Int(SendMessage(LB_GETSEL, Index(index)));
}

int CListBox::SetSel(int index, BOOL select) const
{
    return Int(SendMessage(LB_SETSEL, static_cast<WPARAM>(select), index));
}

int CListBox::GetSelCount() const
{
    return Int(SendMessage(LB_GETSELCOUNT));
}

int CListBox::GetSelItems(int maximum, int* rows) const
{
    return Int(SendMessage(LB_GETSELITEMS, Index(maximum), reinterpret_cast<LPARAM>(rows)));
}

int CListBox::GetText(int index, LPSTR buffer) const
{
    return Int(SendMessage(LB_GETTEXT, Index(index), reinterpret_cast<LPARAM>(buffer)));
}

int CListBox::GetTextLen(int index) const
{
    return Int(SendMessage(LB_GETTEXTLEN, Index(index)));
}

DWORD_PTR CListBox::GetItemData(int index) const
{
    return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, Index(index)));
}

int CListBox::SetItemData(int index, DWORD_PTR data) const
{
    return Int(SendMessage(LB_SETITEMDATA, Index(index), static_cast<LPARAM>(data)));
}

void* CListBox::GetItemDataPtr(int index) const
{
    return reinterpret_cast<void*>(SendMessage(LB_GETITEMDATA, Index(index)));
}

int CListBox::SetItemDataPtr(int index, void* data) const
{
    return Int(SendMessage(LB_SETITEMDATA, Index(index), reinterpret_cast<LPARAM>(data)));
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
    outside = HIWORD(answer) != 0;
    return LOWORD(answer);
}

int CListBox::FindString(int after, LPCSTR text) const
{
    return Int(SendMessage(LB_FINDSTRING, Index(after), reinterpret_cast<LPARAM>(text)));
}

int CListBox::FindStringExact(int after, LPCSTR text) const
{
    return Int(SendMessage(LB_FINDSTRINGEXACT, Index(after), reinterpret_cast<LPARAM>(text)));
}

int CListBox::SelectString(int after, LPCSTR text) const
{
    return Int(SendMessage(LB_SELECTSTRING, Index(after), reinterpret_cast<LPARAM>(text)));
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

void CListBox::DrawItem(DRAWITEMSTRUCT*) {}

void CListBox::MeasureItem(MEASUREITEMSTRUCT*) {}

int CListBox::CompareItem(COMPAREITEMSTRUCT*)
{
    return 0;
}

void CListBox::DeleteItem(DELETEITEMSTRUCT*) {}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    switch (message) {
    case WM_DRAWITEM:
        DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        *result = TRUE;
        return TRUE;
    case WM_MEASUREITEM:
        MeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        *result = TRUE;
        return TRUE;
    case WM_COMPAREITEM:
        *result = CompareItem(reinterpret_cast<COMPAREITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_DELETEITEM:
        DeleteItem(reinterpret_cast<DELETEITEMSTRUCT*>(lParam));
        *result = TRUE;
        return TRUE;
    default:
        return CWnd::OnChildNotify(message, wParam, lParam, result);
    }
}
