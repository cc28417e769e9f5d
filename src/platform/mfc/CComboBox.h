#pragma once

#include "platform/mfc/CWnd.h"
#include "platform/win/OwnerDraw.h"

// A "COMBOBOX" control object.
class CComboBox : public CWnd
{
    DECLARE_DYNAMIC(CComboBox)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(LPCSTR text) const;
    int InsertString(int index, LPCSTR text) const;
    int DeleteString(UINT index) const;
    void ResetContent() const;
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index) const;
    int GetLBText(int index, LPSTR buffer) const;
    int GetLBTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data) const;
    void* GetItemDataPtr(int index) const;
    int SetItemDataPtr(int index, void* data) const;
    int FindString(int after, LPCSTR text) const;
    int FindStringExact(int after, LPCSTR text) const;
    int SelectString(int after, LPCSTR text) const;
    void ShowDropDown(BOOL show = TRUE) const;
    BOOL GetDroppedState() const;
    BOOL LimitText(int limit) const;

    virtual void DrawItem(DRAWITEMSTRUCT* item);
    virtual void MeasureItem(MEASUREITEMSTRUCT* item);
    virtual int CompareItem(COMPAREITEMSTRUCT* item);
    virtual void DeleteItem(DELETEITEMSTRUCT* item);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
