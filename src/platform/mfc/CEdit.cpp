/*
 * Apart from Create, turns each method into one message to the edit control, which holds the text,
 * selection and flags itself; the object keeps no copy, so the window must exist before these
 * calls.
 */
#include "platform/mfc/CEdit.h"

#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/WinMessages.h"

IMPLEMENT_DYNAMIC(CEdit, CWnd)

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("EDIT", nullptr, style, rect, parent, id);
}

void CEdit::GetSel(int& start, int& end) const
{
    DWORD first = 0;
    DWORD last = 0;
    // The control writes both ends through the pointers, as DWORDs, hence the locals in place of
    // the int references.
    SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
    start = static_cast<int>(first);
    end = static_cast<int>(last);
}

void CEdit::SetSel(int start, int end, BOOL) const
{
    // By the message's rules 0 and -1 select all the text, and a start of -1 drops the selection.
    SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
}

void CEdit::ReplaceSel(LPCSTR text, BOOL canUndo) const
{
    SendMessage(EM_REPLACESEL, static_cast<WPARAM>(canUndo), reinterpret_cast<LPARAM>(text));
}

void CEdit::SetLimitText(UINT limit) const
{
    SendMessage(EM_LIMITTEXT, limit);
}

UINT CEdit::GetLimitText() const
{
    return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT));
}

BOOL CEdit::GetModify() const
{
    return SendMessage(EM_GETMODIFY) != 0;
}

void CEdit::SetModify(BOOL modified) const
{
    SendMessage(EM_SETMODIFY, static_cast<WPARAM>(modified));
}

BOOL CEdit::SetReadOnly(BOOL readOnly) const
{
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, static_cast<WPARAM>(readOnly)));
}

int CEdit::GetLineCount() const
{
    return static_cast<int>(SendMessage(EM_GETLINECOUNT));
}

void CEdit::Copy() const
{
    SendMessage(WM_COPY);
}

void CEdit::Cut() const
{
    SendMessage(WM_CUT);
}

void CEdit::Paste() const
{
    SendMessage(WM_PASTE);
}

void CEdit::Clear() const
{
    SendMessage(WM_CLEAR);
}

void CEdit::LineScroll(int lines, int chars) const
{
    // The message takes characters first and lines second, the reverse of this method's
    // parameters.
    SendMessage(EM_LINESCROLL, static_cast<WPARAM>(chars), lines);
}
