#include "platform/mfc/CComboBox.h"

#include "platform/win/ControlStyles.h"
#include "platform/win/WinMessages.h"

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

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

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("COMBOBOX", nullptr, style, rect, parent, id);
}

int CComboBox::AddString(LPCSTR text) const
{
    return Int(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

int CComboBox::InsertString(int index, LPCSTR text) const
{
    return Int(SendMessage(CB_INSERTSTRING, Index(index), reinterpret_cast<LPARAM>(text)));
}

int CComboBox::DeleteString(UINT index) const
{
    return Int(SendMessage(CB_DELETESTRING, index));
}

void CComboBox::ResetContent() const
{
    SendMessage(CB_RESETCONTENT);
}

int CComboBox::GetCount() const
{
    return Int(SendMessage(CB_GETCOUNT));
}

int CComboBox::GetCurSel() const
{
    return Int(SendMessage(CB_GETCURSEL));
}

int CComboBox::SetCurSel(int index) const
{
    return Int(SendMessage(CB_SETCURSEL, Index(index)));
}

int CComboBox::GetLBText(int index, LPSTR buffer) const
{
    return Int(SendMessage(CB_GETLBTEXT, Index(index), reinterpret_cast<LPARAM>(buffer)));
}

int CComboBox::GetLBTextLen(int index) const
{
    return Int(SendMessage(CB_GETLBTEXTLEN, Index(index)));
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, Index(index)));
}

int CComboBox::SetItemData(int index, DWORD_PTR data) const
{
    return Int(SendMessage(CB_SETITEMDATA, Index(index), static_cast<LPARAM>(data)));
}

void* CComboBox::GetItemDataPtr(int index) const
{
    return reinterpret_cast<void*>(SendMessage(CB_GETITEMDATA, Index(index)));
}

int CComboBox::SetItemDataPtr(int index, void* data) const
{
    return Int(SendMessage(CB_SETITEMDATA, Index(index), reinterpret_cast<LPARAM>(data)));
}

int CComboBox::FindString(int after, LPCSTR text) const
{
    return Int(SendMessage(CB_FINDSTRING, Index(after), reinterpret_cast<LPARAM>(text)));
}

int CComboBox::FindStringExact(int after, LPCSTR text) const
{
    return Int(SendMessage(CB_FINDSTRINGEXACT, Index(after), reinterpret_cast<LPARAM>(text)));
}

int CComboBox::SelectString(int after, LPCSTR text) const
{
    return Int(SendMessage(CB_SELECTSTRING, Index(after), reinterpret_cast<LPARAM>(text)));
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

void CComboBox::DrawItem(DRAWITEMSTRUCT*) {}

void CComboBox::MeasureItem(MEASUREITEMSTRUCT*) {}

int CComboBox::CompareItem(COMPAREITEMSTRUCT*)
{
    return 0;
}

void CComboBox::DeleteItem(DELETEITEMSTRUCT*) {}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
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
