/*
 * Moves values between dialog controls and variables in the direction m_bSaveAndValidate gives:
 * true reads the controls, false fills them. The DDX functions get their control from the exchange
 * by id, and the DDV functions check the value that was read. DDV_MaxChars works on the exchange's
 * last control, so it belongs directly after the DDX call for the same field.
 */
#include "platform/mfc/DataExchange.h"

#include "platform/mfc/CWnd.h"
#include "platform/win/controls/ButtonControl.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <QString>

#include <vector>

namespace
{
std::string WindowText(HWND control)
{
    // One extra byte holds the terminating null, so a 5-character text needs a buffer of 6 and an
    // empty control still gets a valid buffer of 1.
    std::vector<char> buffer(static_cast<size_t>(SendMessage(control, WM_GETTEXTLENGTH, 0, 0)) + 1);
    GetWindowText(control, buffer.data(), static_cast<int>(buffer.size()));
    return buffer.data();
}

bool IsRadio(HWND control)
{
    // The button type is a number within the masked bits, not a set of flags, so it is compared
    // whole.
    const DWORD type = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE)) & BS_TYPEMASK;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}
} // namespace

int AfxMessageBox(const char* text, UINT type)
{
    return MessageBox(nullptr, text, "Oribast", type == 0 ? MB_ICONEXCLAMATION : type);
}

void DDX_Text(CDataExchange* exchange, int id, std::string& value)
{
    const HWND control = exchange->PrepareEditCtrl(id);
    if (exchange->m_bSaveAndValidate)
        value = WindowText(control);
    else
        SetWindowText(control, value.c_str());
}

void DDX_Text(CDataExchange* exchange, int id, int& value)
{
    const HWND control = exchange->PrepareEditCtrl(id);
    if (!exchange->m_bSaveAndValidate) {
        // TRUE marks the number as signed: -5 survives the cast to UINT and is shown as "-5".
        SetDlgItemInt(exchange->m_pDlgWnd->GetSafeHwnd(), id, static_cast<UINT>(value), TRUE);
        return;
    }
    // GetDlgItemInt returns 0 on failure too; only this flag tells that from a typed 0.
    BOOL translated = FALSE;
    const int read = static_cast<int>(GetDlgItemInt(GetParent(control), id, &translated, TRUE));
    if (!translated) {
        AfxMessageBox("Please enter an integer.", MB_ICONEXCLAMATION);
        exchange->Fail();
    }
    value = read;
}

void DDX_Check(CDataExchange* exchange, int id, int& value)
{
    const HWND control = exchange->PrepareCtrl(id);
    if (exchange->m_bSaveAndValidate)
        value = static_cast<int>(SendMessage(control, BM_GETCHECK, 0, 0));
    else
        SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* exchange, int id, int& value)
{
    const HWND first = exchange->PrepareCtrl(id);
    if (!first) return;
    // Stays -1 when no button of the group is checked.
    if (exchange->m_bSaveAndValidate) value = -1;
    int index = 0;
    for (HWND control : ButtonControl::Group(first)) {
        // Other buttons in the group take no index: radio, check box, radio gives the radios 0 and
        // 1.
        if (!IsRadio(control)) continue;
        if (exchange->m_bSaveAndValidate) {
            if (SendMessage(control, BM_GETCHECK, 0, 0) == BST_CHECKED) value = index;
        } else {
            // A value of -1 matches no index and so clears the whole group.
            SendMessage(control, BM_SETCHECK, index == value ? BST_CHECKED : BST_UNCHECKED, 0);
        }
        ++index;
    }
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control)
{
    // Direction does not matter here; the first exchange attaches the object and later ones leave
    // it alone.
    if (control.GetSafeHwnd()) return;
    if (HWND window = exchange->PrepareCtrl(id)) control.SubclassWindow(window);
}

void DDV_MaxChars(CDataExchange* exchange, const std::string& value, int maxChars)
{
    if (!exchange->m_bSaveAndValidate) {
        if (exchange->m_hWndLastControl)
            SendMessage(exchange->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
        return;
    }
    // Counts UTF-16 units, not the bytes of the UTF-8 string: "é" is two bytes but counts as one.
    if (QString::fromStdString(value).size() > maxChars) {
        AfxMessageBox(("Please enter no more than " + std::to_string(maxChars) + " characters.").c_str(),
                      MB_ICONEXCLAMATION);
        exchange->Fail();
    }
}

void DDV_MinMaxInt(CDataExchange* exchange, int value, int minimum, int maximum)
{
    // Both bounds are allowed: with 1 to 10, 10 passes and 11 is refused. Nothing is checked while
    // filling the controls.
    if (!exchange->m_bSaveAndValidate || (value >= minimum && value <= maximum)) return;
    AfxMessageBox(("Please enter an integer between " + std::to_string(minimum) + " and " +
                   std::to_string(maximum) + ".")
                      .c_str(),
                  MB_ICONEXCLAMATION);
    exchange->Fail();
}
