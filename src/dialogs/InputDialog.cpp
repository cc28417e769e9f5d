/*
 * Asks for one line of text in a modal dialog whose template is laid out in code. The caller's
 * value is copied into text_ on construction, DoDataExchange moves that copy to and from the edit,
 * and OnOK alone writes it back. The Prompt functions build the dialog, set length bounds where
 * needed before DoModal, and turn its result into 1 or 0.
 */
#include "dialogs/InputDialog.h"

#include "dialogs/DDV_TextLength.h"
#include "dialogs/DDX_String.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

namespace
{
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
const DialogTemplate prompt{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Dialog",
    0,
    0,
    186,
    58,
    "MS Sans Serif",
    8,
    {{InputDialog::LabelId, "STATIC", "Text", WS_VISIBLE | SS_LEFT, 7, 9, 40, 8},
     {InputDialog::TextId, "EDIT", "", tab | WS_BORDER | ES_AUTOHSCROLL | WS_GROUP, 50, 7, 129, 14},
     {IDOK, "BUTTON", "OK", tab | WS_GROUP | BS_DEFPUSHBUTTON, 75, 37, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 129, 37, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(InputDialog::TemplateId), prompt);
}
} // namespace

InputDialog::InputDialog(const char* caption, const char* label, SimpleString& value, CWnd* parent)
    : CDialog(Registered(), parent), caption_(caption), labelText_(label), value_(&value), text_(value)
{
}

void InputDialog::SetLengthBounds(int minimum, int maximum)
{
    bounded_ = true;
    minimum_ = minimum;
    maximum_ = maximum;
}

BOOL InputDialog::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches label_ to its control, so the label's text
    // can only be set after it.
    CDialog::OnInitDialog();
    ::SetWindowText(m_hWnd, caption_.Chars());
    label_.SetWindowText(labelText_.Chars());
    ::SetFocus(GetDlgItem(TextId));
    // FALSE keeps the focus set here; with TRUE the dialog manager would place it itself.
    return FALSE;
}

void InputDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, LabelId, label_);
    DDX_String(exchange, TextId, text_);
    // Follows DDX_String so that on OK it measures the text just read from the edit, not the
    // earlier one.
    if (bounded_) DDV_TextLength(exchange, TextId, text_, minimum_, maximum_);
}

void InputDialog::OnOK()
{
    // A refused exchange, such as 0 characters under bounds of 1 to 254, leaves the dialog open
    // and the caller's value as it was.
    if (!UpdateData(TRUE)) return;
    *value_ = text_;
    EndDialog(IDOK);
}

int PromptText(const char* caption, const char* label, SimpleString& value, CWnd* parent)
{
    InputDialog dialog(caption, label, value, parent ? parent : AfxGetMainWnd());
    return dialog.DoModal() == IDOK ? 1 : 0;
}

int PromptTemplateTitle(const char* caption, const char* label, SimpleString& value, CWnd* parent)
{
    InputDialog dialog(caption, label, value, parent ? parent : AfxGetMainWnd());
    dialog.SetLengthBounds(1, 254);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
