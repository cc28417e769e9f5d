/*
 * Reads and writes a dialog's controls by control ID. Each call looks the control up with
 * GetDlgItem and passes the work on as a message or a window text call, so the state lives in the
 * controls and nothing is kept here. CheckRadioButton differs: it walks the dialog's child windows
 * and goes by ID range.
 */
#include "platform/win/dialogs/Dialog.h"

#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND control = GetDlgItem(dialog, id);
    return control ? SendMessage(control, message, wParam, lParam) : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text)
{
    const HWND control = GetDlgItem(dialog, id);
    return control ? SetWindowText(control, text) : FALSE;
}

UINT GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size)
{
    const HWND control = GetDlgItem(dialog, id);
    if (!control) {
        // Without the control the buffer still ends up as an empty string, provided it has room
        // for the terminator.
        if (buffer && size > 0) buffer[0] = '\0';
        return 0;
    }
    return static_cast<UINT>(GetWindowText(control, buffer, size));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned)
{
    // isSigned decides how the same 32 bits print: 0xFFFFFFFF gives "-1" when signed and
    // "4294967295" when not.
    const std::string text =
        isSigned ? std::to_string(static_cast<int>(value)) : std::to_string(static_cast<unsigned>(value));
    return SetDlgItemText(dialog, id, text.c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned)
{
    // Cleared first, so that each early return reports failure; the returned 0 alone could also be
    // a number that was read.
    if (translated) *translated = FALSE;
    const HWND control = GetDlgItem(dialog, id);
    if (!control) return 0;
    std::vector<char> buffer(static_cast<size_t>(SendMessage(control, WM_GETTEXTLENGTH, 0, 0)) + 1);
    GetWindowText(control, buffer.data(), static_cast<int>(buffer.size()));
    const char* begin = buffer.data();
    while (*begin == ' ' || *begin == '\t')
        ++begin;
    if (!*begin || (!isSigned && *begin == '-')) return 0;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    while (*end == ' ' || *end == '\t')
        ++end;
    // Trailing blanks are allowed, but "12a" stops at the 'a' and fails, as does a lone "-", where
    // nothing is converted. ERANGE marks a number too large for long long.
    if (*end || errno == ERANGE) return 0;
    if (isSigned ? (value < INT_MIN || value > INT_MAX)
                 : (value < 0 || value > static_cast<long long>(UINT_MAX)))
        return 0;
    if (translated) *translated = TRUE;
    return static_cast<UINT>(value);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check)
{
    const HWND control = GetDlgItem(dialog, id);
    if (!control) return FALSE;
    SendMessage(control, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId)
{
    for (HWND child : WindowTable::Instance().Children(dialog)) {
        const int id = GetDlgCtrlID(child);
        // Buttons outside the range keep their state; a checkId outside it clears the whole range.
        if (id >= firstId && id <= lastId)
            SendMessage(child, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    return TRUE;
}
