#pragma once

#include "platform/mfc/CWnd.h"
#include "platform/win/OwnerDraw.h"

// A "LISTBOX" control object. Owner-drawn list boxes draw, measure, compare and forget their rows in
// the virtual operations, which the parent hands back to the list box.
class CListBox : public CWnd
{
    DECLARE_DYNAMIC(CListBox)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(LPCSTR text) const;
    int InsertString(int index, LPCSTR text) const;
    int DeleteString(UINT index) const;
    void ResetContent() const;
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index) const;
    int GetSel(int index) const;
    int SetSel(int index, BOOL select = TRUE) const;
    int GetSelCount() const;
    int GetSelItems(int maximum, int* rows) const;
    int GetText(int index, LPSTR buffer) const;
    int GetTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data) const;
    void* GetItemDataPtr(int index) const;
    int SetItemDataPtr(int index, void* data) const;
    int GetTopIndex() const;
    int SetTopIndex(int index) const;
    int GetItemHeight(int index) const;
    int SetItemHeight(int index, UINT height) const;
    int GetItemRect(int index, RECT* rect) const;
    // The row nearest the client point; outside is TRUE when the point lies outside every row.
    UINT ItemFromPoint(POINT point, BOOL& outside) const;
    int FindString(int after, LPCSTR text) const;
    int FindStringExact(int after, LPCSTR text) const;
    int SelectString(int after, LPCSTR text) const;
    int GetCaretIndex() const;
    int SetCaretIndex(int index, BOOL scroll = TRUE) const;
    int GetAnchorIndex() const;

    virtual void DrawItem(DRAWITEMSTRUCT* item);
    virtual void MeasureItem(MEASUREITEMSTRUCT* item);
    virtual int CompareItem(COMPAREITEMSTRUCT* item);
    virtual void DeleteItem(DELETEITEMSTRUCT* item);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
