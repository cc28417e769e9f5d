#pragma once

#include "platform/mfc/CListControl.h"

// A "LISTBOX" control object. Owner-drawn list boxes draw, measure, compare and forget their rows in
// the virtual operations, which the parent hands back to the list box.
class CListBox : public CListControl
{
    DECLARE_DYNAMIC(CListBox)
public:
    CListBox();
    int GetSel(int index) const;
    int SetSel(int index, BOOL select = TRUE) const;
    int GetSelCount() const;
    int GetSelItems(int maximum, int* rows) const;
    int GetText(int index, LPSTR buffer) const;
    int GetTextLen(int index) const;
    int GetTopIndex() const;
    int SetTopIndex(int index) const;
    int GetItemHeight(int index) const;
    int SetItemHeight(int index, UINT height) const;
    int GetItemRect(int index, RECT* rect) const;
    // The row nearest the client point; outside is TRUE when the point lies outside every row.
    UINT ItemFromPoint(POINT point, BOOL& outside) const;
    int GetCaretIndex() const;
    int SetCaretIndex(int index, BOOL scroll = TRUE) const;
    int GetAnchorIndex() const;
};
