/*
 * Carries text between an edit control and a string, in the direction the exchange asks for.
 */
#include "dialogs/DDX_String.h"

#include "core/framework/SimpleString.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/win/windows/Window.h"

#include <vector>

void DDX_String(CDataExchange* exchange, int id, SimpleString& value)
{
    const HWND control = exchange->PrepareEditCtrl(id);
    if (!exchange->m_bSaveAndValidate) {
        ::SetWindowText(control, value.Chars());
        return;
    }
    const int length = ::GetWindowTextLength(control);
    // The old value is replaced here too, so clearing the edit really clears the string.
    if (length <= 0) {
        value = SimpleString();
        return;
    }
    // One more than the length, for the terminating null: five characters need a buffer of six.
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    ::GetWindowText(control, text.data(), length + 1);
    value.AssignChars(text.data());
}
