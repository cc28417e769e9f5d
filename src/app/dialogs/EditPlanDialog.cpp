/*
 * Edits a plan's title and dates in members of its own and writes them back only on OK. The
 * constructor copies the record's values; DoDataExchange then fills the title field and
 * OnInitDialog the date fields. On OK, DoDataExchange reads all three back, OnOK checks the order
 * of the dates, and ApplyPlanRecordEdit changes the record the caller passed in. Cancel leaves
 * that record untouched.
 */
#include "app/dialogs/EditPlanDialog.h"

#include "app/PlanRecordEdit.h"
#include "core/plan/PlanID.h"
#include "core/time/LastDayOf.h"
#include "dialogs/DDV_TextLength.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

namespace
{
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD label = WS_VISIBLE | SS_LEFT;
const DialogTemplate editPlan{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Edit plan",
    0,
    0,
    245,
    78,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Title", label, 7, 9, 30, 8},
     {EditPlanDialog::TitleId, "EDIT", "", tab | WS_BORDER | ES_AUTOHSCROLL | WS_GROUP, 40, 7, 198, 14},
     {-1, "STATIC", "From", label, 7, 31, 30, 8},
     // A date field is as wide as the longest date it shows, "September 30, 2026", with its arrow.
     {EditPlanDialog::FromId, "BUTTON", "", tab | BS_OWNERDRAW, 40, 28, 88, 14},
     {-1, "STATIC", "to", label, 134, 31, 12, 8},
     {EditPlanDialog::ToId, "BUTTON", "", tab | BS_OWNERDRAW, 150, 28, 88, 14},
     {IDOK, "BUTTON", "OK", tab | WS_GROUP | BS_DEFPUSHBUTTON, 80, 57, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 134, 57, 50, 14},
     {EditPlanDialog::HelpId, "BUTTON", "Help", tab, 188, 57, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(EditPlanDialog::TemplateId), editPlan);
}

} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(EditPlanDialog, CDialog)
    ON_EN_CHANGE(EditPlanDialog::TitleId, OnChange)
    ON_COMMAND(EditPlanDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

EditPlanDialog::EditPlanDialog(PlanID& plan, CWnd* parent)
    : CDialog(Registered(), parent), plan_(plan), title_(plan.name.Chars()), from_(this), to_(this)
{
    // The fields work in whole days: the start is cut to its date, and the last day comes from
    // LastDayOf instead of the period's raw end.
    firstDay_.SetToDateOf(plan.period.From());
    lastDay_ = LastDayOf(plan.period);
}

BOOL EditPlanDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The base call attaches the date fields to their controls, so they can be set only after it.
    // OK is disabled after the filling, because filling the title field raises a change that would
    // enable it.
    from_.SetTime(firstDay_);
    to_.SetTime(lastDay_);
    ::EnableWindow(GetDlgItem(IDOK), FALSE);
    ::SetFocus(GetDlgItem(TitleId));
    return FALSE;
}

void EditPlanDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, FromId, from_);
    DDX_Control(exchange, ToId, to_);
    DDX_Text(exchange, TitleId, title_);
    DDV_TextLength(exchange, TitleId, title_, 1, 50);
    if (!exchange->m_bSaveAndValidate) return;
    from_.GetTime(firstDay_);
    to_.GetTime(lastDay_);
}

void EditPlanDialog::OnChange()
{
    HWND ok = GetDlgItem(IDOK);
    // A change can be reported while the controls are still being created, and the title field
    // comes before OK in the template.
    if (!ok) return;
    ::EnableWindow(ok, TRUE);
    ::SendMessage(m_hWnd, DM_SETDEFID, IDOK, 0);
}

void EditPlanDialog::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // Strictly less: 5 May to 5 May is accepted as a one-day plan, while 5 May to 4 May is refused
    // and the dialog stays open for correction.
    if (lastDay_ < firstDay_) {
        MessageBox(GetSafeHwnd(), "From date greater than to date", "Oribast", MB_ICONEXCLAMATION);
        return;
    }
    ApplyPlanRecordEdit(plan_, title_, firstDay_, lastDay_);
    EndDialog(IDOK);
}

void EditPlanDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(151, HELP_CONTEXTPOPUP);
}

int ShowEditPlanDialog(PlanID& plan)
{
    EditPlanDialog dialog(plan, AfxGetMainWnd());
    return dialog.DoModal() == IDOK ? 1 : 0;
}
