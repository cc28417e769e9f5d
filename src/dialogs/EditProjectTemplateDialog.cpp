/*
 * Edits copies of a template header's title, site and weeks and writes them to the record only
 * when OK passes the checks. The constructor takes the copies, DoDataExchange moves them between
 * the members and the fields in both directions, and OnOK copies them back. Cancel therefore
 * leaves the record as it was.
 */
#include "dialogs/EditProjectTemplateDialog.h"

#include "core/plan/ProjectTemplateID.h"
#include "dialogs/DDV_TextLength.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

namespace
{
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD label = WS_VISIBLE | SS_LEFT;
constexpr DWORD edit = tab | WS_BORDER | ES_AUTOHSCROLL;
const DialogTemplate editTemplate{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Edit template project",
    0,
    0,
    186,
    93,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Title", label, 7, 9, 30, 8},
     {EditProjectTemplateDialog::TitleId, "EDIT", "", edit | WS_GROUP, 40, 7, 139, 14},
     {-1, "STATIC", "Site", label, 7, 29, 30, 8},
     {EditProjectTemplateDialog::SiteId, "EDIT", "", edit, 40, 27, 139, 14},
     {-1, "STATIC", "Weeks", label, 7, 49, 30, 8},
     {EditProjectTemplateDialog::WeeksId, "EDIT", "", edit | ES_NUMBER, 40, 47, 30, 14},
     {-1, "STATIC", "Duration of the template in terms of weeks.", label, 76, 45, 103, 18},
     {IDOK, "BUTTON", "OK", tab | WS_GROUP | BS_DEFPUSHBUTTON, 21, 72, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 75, 72, 50, 14},
     {EditProjectTemplateDialog::HelpId, "BUTTON", "Help", tab, 129, 72, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(EditProjectTemplateDialog::TemplateId), editTemplate);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(EditProjectTemplateDialog, CDialog)
    ON_EN_CHANGE(EditProjectTemplateDialog::TitleId, OnChange)
    ON_EN_CHANGE(EditProjectTemplateDialog::SiteId, OnChange)
    ON_EN_CHANGE(EditProjectTemplateDialog::WeeksId, OnChange)
    ON_COMMAND(EditProjectTemplateDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

EditProjectTemplateDialog::EditProjectTemplateDialog(ProjectTemplateID& record, CWnd* parent)
    : CDialog(Registered(), parent), title_(record.title.Chars()), site_(record.site.Chars()),
      weeks_(record.weeks), record_(record)
{
}

BOOL EditProjectTemplateDialog::OnInitDialog()
{
    // The base call fills the fields. OK is disabled after it, so that a change notification
    // caused by the filling cannot leave the button enabled.
    CDialog::OnInitDialog();
    ::EnableWindow(GetDlgItem(IDOK), FALSE);
    ::SetFocus(GetDlgItem(TitleId));
    // FALSE keeps the focus on the title, which was set by hand.
    return FALSE;
}

void EditProjectTemplateDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Text(exchange, TitleId, title_);
    // Each check directly follows the exchange of its own field, so a failure leads back to that
    // field. A title needs at least one character, while the site may be empty.
    DDV_TextLength(exchange, TitleId, title_, 1, 254);
    DDX_Text(exchange, SiteId, site_);
    DDV_TextLength(exchange, SiteId, site_, 0, 254);
    DDX_Text(exchange, WeeksId, weeks_);
    // Both limits are allowed: 1 and 520 pass, 0 and 521 are turned away.
    DDV_MinMaxInt(exchange, weeks_, 1, 520);
}

void EditProjectTemplateDialog::OnChange()
{
    // The edit fields come before the OK button in the template, so a notification sent while the
    // controls are being created would find no button yet.
    HWND ok = GetDlgItem(IDOK);
    if (!ok) return;
    ::EnableWindow(ok, TRUE);
    ::SendMessage(m_hWnd, DM_SETDEFID, IDOK, 0);
}

void EditProjectTemplateDialog::OnOK()
{
    // Reads and checks all fields. On failure the dialog stays open and the record is untouched,
    // because the copying starts only after every check has passed.
    if (!UpdateData(TRUE)) return;
    record_.title.AssignChars(title_.c_str());
    record_.site.AssignChars(site_.c_str());
    record_.weeks = weeks_;
    // Ends the dialog directly, since the base OnOK would read and check the fields a second time.
    EndDialog(IDOK);
}

void EditProjectTemplateDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(153, HELP_CONTEXTPOPUP);
}

int EditProjectTemplate(ProjectTemplateID& record)
{
    EditProjectTemplateDialog dialog(record, AfxGetMainWnd());
    return dialog.DoModal() == IDOK ? 1 : 0;
}
