/*
 * Declares a thin wrapper whose calls, other than Create, are const even when they change the
 * text, since the change happens in the control and not in the object.
 */
#pragma once

#include "platform/mfc/CWnd.h"

// An "EDIT" control object.
class CEdit : public CWnd
{
    DECLARE_DYNAMIC(CEdit)
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void GetSel(int& start, int& end) const;
    void SetSel(int start, int end, BOOL noScroll = FALSE) const;
    void ReplaceSel(LPCSTR text, BOOL canUndo = FALSE) const;
    void SetLimitText(UINT limit) const;
    // Zero asks the control for its default maximum, not for an empty text.
    void LimitText(int limit = 0) const { SetLimitText(static_cast<UINT>(limit)); }
    UINT GetLimitText() const;
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE) const;
    BOOL SetReadOnly(BOOL readOnly = TRUE) const;
    int GetLineCount() const;
    void LineScroll(int lines, int chars = 0) const;
    void Copy() const;
    void Cut() const;
    void Paste() const;
    void Clear() const;
};
