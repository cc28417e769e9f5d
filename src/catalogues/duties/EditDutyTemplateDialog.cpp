/*
 * Lets the user change the title, weeks and validity days of one duty template header in a modal
 * window. The constructor copies the record into members, DoDataExchange moves these to and from
 * the controls and checks them, and OnOK copies them back, so the record stays untouched until the
 * checks have passed. Days are inclusive inside the dialog and exclusive in the record; the
 * constructor and OnOK convert in opposite directions.
 */
#include "catalogues/duties/EditDutyTemplateDialog.h"

#include "core/plan/DutyTemplateID.h"
#include "dialogs/DDV_TextLength.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

namespace
{
using D = EditDutyTemplateDialog;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD label = WS_VISIBLE | SS_LEFT;
constexpr DWORD edit = tab | WS_BORDER | ES_AUTOHSCROLL;
// Positions are in dialog units and depend on the width of 239: the To button spans 144 to 232 and
// Help 182 to 232, both leaving a margin of 7. The two date buttons are owner-drawn, so they show
// nothing until the date fields are attached to them.
const DialogTemplate editTemplate{WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                  "Edit duty template",
                                  0,
                                  0,
                                  239,
                                  90,
                                  "MS Sans Serif",
                                  8,
                                  {{-1, "STATIC", "Title", label, 7, 9, 25, 8},
                                   {D::TitleId, "EDIT", "", edit | WS_GROUP, 34, 7, 143, 14},
                                   {-1, "STATIC", "Weeks", label, 7, 28, 25, 8},
                                   {D::WeeksId, "EDIT", "", edit | ES_NUMBER, 34, 26, 40, 14},
                                   {-1, "STATIC", "From", label, 7, 47, 25, 8},
                                   {D::FromId, "BUTTON", "", tab | BS_OWNERDRAW, 34, 44, 88, 14},
                                   {-1, "STATIC", "To", label, 128, 47, 14, 8},
                                   {D::ToId, "BUTTON", "", tab | BS_OWNERDRAW, 144, 44, 88, 14},
                                   {IDOK, "BUTTON", "OK", tab | WS_GROUP | BS_DEFPUSHBUTTON, 74, 69, 50, 14},
                                   {IDCANCEL, "BUTTON", "Cancel", tab, 128, 69, 50, 14},
                                   {D::HelpId, "BUTTON", "Help", tab, 182, 69, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(D::TemplateId), editTemplate);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(EditDutyTemplateDialog, CDialog)
    ON_EN_CHANGE(EditDutyTemplateDialog::TitleId, OnChange)
    ON_EN_CHANGE(EditDutyTemplateDialog::WeeksId, OnChange)
    ON_COMMAND(EditDutyTemplateDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

// The record's end is exclusive: the dialog shows the last day of validity.
EditDutyTemplateDialog::EditDutyTemplateDialog(DutyTemplateID& record, CWnd* parent)
    : CDialog(Registered(), parent), record_(record), title_(record.title.Chars()), weeks_(record.weeks),
      from_(record.period.From()), to_(Time(record.period.To()).SubtractDays(1)), fromField_(this),
      toField_(this)
{
    // DoDataExchange reads the date fields but never fills them, so they get their dates here.
    fromField_.SetTime(from_);
    toField_.SetTime(to_);
}

BOOL EditDutyTemplateDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    ::EnableWindow(GetDlgItem(IDOK), FALSE);
    ::SetFocus(GetDlgItem(TitleId));
    // FALSE tells the dialog manager that the focus is already set; TRUE would move it to the
    // first control in tab order.
    return FALSE;
}

void EditDutyTemplateDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, FromId, fromField_);
    DDX_Control(exchange, ToId, toField_);
    DDX_Text(exchange, TitleId, title_);
    DDV_TextLength(exchange, TitleId, title_, 1, 254);
    DDX_Text(exchange, WeeksId, weeks_);
    DDV_MinMaxInt(exchange, weeks_, 1, 520);
    // Filling the controls ends here; reading and comparing the days belongs to saving only.
    if (!exchange->m_bSaveAndValidate) return;
    fromField_.GetTime(from_);
    toField_.GetTime(to_);
    // A template valid on no day would never be used for generating duties.
    if (to_ < from_) {
        // PrepareCtrl names the control that gets the focus when Fail aborts the exchange. Equal
        // days pass, so a template may be valid on a single day.
        exchange->PrepareCtrl(ToId);
        MessageBox(GetSafeHwnd(), "From date greater than to date", "Oribast", MB_ICONEXCLAMATION);
        exchange->Fail();
    }
}

// Both edit controls and, through OnDateChanged, both date fields lead here. Besides enabling OK,
// it makes OK the default button, so that Enter accepts the edit.
void EditDutyTemplateDialog::OnChange()
{
    HWND ok = GetDlgItem(IDOK);
    if (!ok) return;
    ::EnableWindow(ok, TRUE);
    ::SendMessage(m_hWnd, DM_SETDEFID, IDOK, 0);
}

void EditDutyTemplateDialog::OnOK()
{
    // A failed check makes UpdateData answer FALSE; the dialog then stays open and the record
    // keeps its old values.
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
    record_.title.AssignChars(title_.c_str());
    record_.weeks = weeks_;
    // Adding the day back restores the exclusive end: a To field showing 7 March is stored as 8
    // March, and From and To both on 5 May become the range 5 to 6 May.
    record_.period = Range<Time>(from_, Time(to_).AddDays(1));
}

void EditDutyTemplateDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(HelpTopic, HELP_CONTEXTPOPUP);
}

int RunEditDutyTemplateDialog(DutyTemplateID& record)
{
    // An installed answer's result is passed on as it is, and no dialog object is made.
    if (EditDutyTemplateAnswer::IsSet()) return EditDutyTemplateAnswer::Run(record);
    EditDutyTemplateDialog dialog(record, AfxGetMainWnd());
    return dialog.DoModal() == IDOK ? 1 : 0;
}
