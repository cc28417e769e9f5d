#pragma once

#include "platform/mfc/CWnd.h"
#include "platform/win/controls/OwnerDraw.h"

// What list boxes and combo boxes share: rows of text with item data, and owner-drawn rows that the
// parent hands back to the control. The two window classes differ only in their message numbers.
class CListControl : public CWnd
{
public:
    struct Messages {
        LPCSTR className;
        UINT addString;
        UINT insertString;
        UINT deleteString;
        UINT resetContent;
        UINT getCount;
        UINT getCurSel;
        UINT setCurSel;
        UINT getText;
        UINT getTextLen;
        UINT getItemData;
        UINT setItemData;
        UINT findString;
        UINT findStringExact;
        UINT selectString;
    };

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(LPCSTR text) const;
    int InsertString(int index, LPCSTR text) const;
    int DeleteString(UINT index) const;
    void ResetContent() const;
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data) const;
    void* GetItemDataPtr(int index) const;
    int SetItemDataPtr(int index, void* data) const;
    int FindString(int after, LPCSTR text) const;
    int FindStringExact(int after, LPCSTR text) const;
    int SelectString(int after, LPCSTR text) const;

    virtual void DrawItem(DRAWITEMSTRUCT* item);
    virtual void MeasureItem(MEASUREITEMSTRUCT* item);
    virtual int CompareItem(COMPAREITEMSTRUCT* item);
    virtual void DeleteItem(DELETEITEMSTRUCT* item);
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    explicit CListControl(const Messages& messages) : m_messages(messages) {}

    int Text(int index, LPSTR buffer) const;
    int TextLen(int index) const;
    // The answer of a row message as a row number or count.
    static int Int(LRESULT value) { return static_cast<int>(value); }
    // A row number as a message parameter; -1 (no row) keeps all its bits.
    static WPARAM Index(int index) { return static_cast<WPARAM>(static_cast<LONG_PTR>(index)); }

private:
    const Messages& m_messages;
};
