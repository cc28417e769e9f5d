/*
 * Asks for two texts in one modal dialog, working on copies of the caller's values. DoDataExchange
 * attaches both labels and moves both copies to and from their edits. OnOK writes the copies back
 * together, and PromptTwoTexts reduces the dialog's result to 1 or 0.
 */
#include "dialogs/InputDialog2.h"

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
constexpr DWORD label = WS_VISIBLE | SS_LEFT;
constexpr DWORD edit = tab | WS_BORDER | ES_AUTOHSCROLL;
// Tab order follows the order of this list, so the second edit comes between the first and OK.
// Positions are dialog units: the first edit and Cancel both end at 216 of 223, which leaves a
// margin of 7 as on the left.
const DialogTemplate prompt{WS_POPUP | WS_CAPTION | WS_SYSMENU,
                            "Dialog",
                            0,
                            0,
                            223,
                            71,
                            "MS Sans Serif",
                            8,
                            {{InputDialog2::FirstLabelId, "STATIC", "Text", label, 7, 9, 40, 8},
                             {InputDialog2::FirstTextId, "EDIT", "", edit | WS_GROUP, 50, 7, 166, 14},
                             {InputDialog2::SecondLabelId, "STATIC", "Text", label, 7, 29, 40, 8},
                             {InputDialog2::SecondTextId, "EDIT", "", edit, 50, 27, 40, 14},
                             {IDOK, "BUTTON", "OK", tab | WS_GROUP | BS_DEFPUSHBUTTON, 112, 50, 50, 14},
                             {IDCANCEL, "BUTTON", "Cancel", tab, 166, 50, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(InputDialog2::TemplateId), prompt);
}
} // namespace

InputDialog2::InputDialog2(const char* caption, const char* firstLabel, const char* secondLabel,
                           SimpleString& first, SimpleString& second, CWnd* parent)
    : CDialog(Registered(), parent), caption_(caption), firstLabelText_(firstLabel),
      secondLabelText_(secondLabel), first_(&first), second_(&second), firstText_(first), secondText_(second)
{
}

BOOL InputDialog2::OnInitDialog()
{
    // Attaches the two labels through DoDataExchange; their texts are set afterwards because they
    // need the windows.
    CDialog::OnInitDialog();
    ::SetWindowText(m_hWnd, caption_.Chars());
    firstLabel_.SetWindowText(firstLabelText_.Chars());
    secondLabel_.SetWindowText(secondLabelText_.Chars());
    ::SetFocus(GetDlgItem(FirstTextId));
    // The focus was set by hand, and FALSE stops the dialog manager from moving it.
    return FALSE;
}

void InputDialog2::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, FirstLabelId, firstLabel_);
    DDX_Control(exchange, SecondLabelId, secondLabel_);
    DDX_String(exchange, FirstTextId, firstText_);
    DDX_String(exchange, SecondTextId, secondText_);
}

void InputDialog2::OnOK()
{
    // Both edits are read before either value is written, so a refused exchange cannot leave the
    // caller with one new text and one old.
    if (!UpdateData(TRUE)) return;
    *first_ = firstText_;
    *second_ = secondText_;
    EndDialog(IDOK);
}

int PromptTwoTexts(const char* caption, const char* firstLabel, const char* secondLabel, SimpleString& first,
                   SimpleString& second, CWnd* parent)
{
    // Without a parent the main window owns the prompt and is disabled while it runs.
    InputDialog2 dialog(caption, firstLabel, secondLabel, first, second, parent ? parent : AfxGetMainWnd());
    return dialog.DoModal() == IDOK ? 1 : 0;
}
