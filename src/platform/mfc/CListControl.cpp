/*
 * Carries out the row operations of two window classes with one body each. Every call takes its
 * message number from the table the derived class supplied, widens the row with Index and narrows
 * the answer with Int. In the other direction, OnChildNotify receives owner-draw messages handed
 * back by the parent and passes them to the virtual item methods, which do nothing until a derived
 * class overrides them.
 */
#include "platform/mfc/CListControl.h"

#include "platform/win/messages/WinMessages.h"

BOOL CListControl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(m_messages.className, nullptr, style, rect, parent, id);
}

int CListControl::AddString(LPCSTR text) const
{
    return Int(SendMessage(m_messages.addString, 0, reinterpret_cast<LPARAM>(text)));
}

// Row -1 inserts at the end; unlike AddString, this does not sort the text into place.
int CListControl::InsertString(int index, LPCSTR text) const
{
    return Int(SendMessage(m_messages.insertString, Index(index), reinterpret_cast<LPARAM>(text)));
}

int CListControl::DeleteString(UINT index) const
{
    return Int(SendMessage(m_messages.deleteString, index));
}

void CListControl::ResetContent() const
{
    SendMessage(m_messages.resetContent);
}

int CListControl::GetCount() const
{
    return Int(SendMessage(m_messages.getCount));
}

// Gives -1 when no row is selected, so check before using it as a row.
int CListControl::GetCurSel() const
{
    return Int(SendMessage(m_messages.getCurSel));
}

// Row -1 clears the selection, which is why Index must keep the sign bits.
int CListControl::SetCurSel(int index) const
{
    return Int(SendMessage(m_messages.setCurSel, Index(index)));
}

// The buffer must hold TextLen(index) + 1 characters, since the closing null is not counted in the
// length.
int CListControl::Text(int index, LPSTR buffer) const
{
    return Int(SendMessage(m_messages.getText, Index(index), reinterpret_cast<LPARAM>(buffer)));
}

int CListControl::TextLen(int index) const
{
    return Int(SendMessage(m_messages.getTextLen, Index(index)));
}

// A failed call answers -1, which cannot be told apart from stored data of that value.
DWORD_PTR CListControl::GetItemData(int index) const
{
    return static_cast<DWORD_PTR>(SendMessage(m_messages.getItemData, Index(index)));
}

int CListControl::SetItemData(int index, DWORD_PTR data) const
{
    return Int(SendMessage(m_messages.setItemData, Index(index), static_cast<LPARAM>(data)));
}

void* CListControl::GetItemDataPtr(int index) const
{
    return reinterpret_cast<void*>(SendMessage(m_messages.getItemData, Index(index)));
}

int CListControl::SetItemDataPtr(int index, void* data) const
{
    return Int(SendMessage(m_messages.setItemData, Index(index), reinterpret_cast<LPARAM>(data)));
}

// The search starts at the row behind after and wraps round; -1 starts at the first row.
int CListControl::FindString(int after, LPCSTR text) const
{
    return Int(SendMessage(m_messages.findString, Index(after), reinterpret_cast<LPARAM>(text)));
}

int CListControl::FindStringExact(int after, LPCSTR text) const
{
    return Int(SendMessage(m_messages.findStringExact, Index(after), reinterpret_cast<LPARAM>(text)));
}

int CListControl::SelectString(int after, LPCSTR text) const
{
    return Int(SendMessage(m_messages.selectString, Index(after), reinterpret_cast<LPARAM>(text)));
}

void CListControl::DrawItem(DRAWITEMSTRUCT*) {}

void CListControl::MeasureItem(MEASUREITEMSTRUCT*) {}

// Zero means the two rows sort as equal; a sorted owner-drawn control needs an override.
int CListControl::CompareItem(COMPAREITEMSTRUCT*)
{
    return 0;
}

void CListControl::DeleteItem(DELETEITEMSTRUCT*) {}

// TRUE tells the caller that the message is handled and that result holds its answer. Other
// messages go to CWnd, which decides for itself.
BOOL CListControl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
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
