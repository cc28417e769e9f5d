/*
 * Lets the user set the first and last allowed day of an absolute constraint. The constructor
 * takes both days from the constraint, the data exchange reads them back from the date fields and
 * checks them, and OnOK writes them into the constraint, the one place here that changes it. The
 * constraint stores an exclusive end while the dialog works with the last day, so the constructor
 * takes a day off and OnOK adds it again. Cancel leaves the constraint as it was.
 */
#include "graphics/absolute-constraints/EditAbsoluteConstraintDialog.h"

#include "core/projects/AbsoluteConstraint.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/windows/WinStyles.h"

namespace
{
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD text = WS_VISIBLE | SS_LEFT;
// The date fields are owner-drawn buttons, to which DoDataExchange attaches the date selectors.
constexpr DWORD date = tab | BS_OWNERDRAW;
const DialogTemplate absoluteConstraint{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Absolute constraint",
    0,
    0,
    172,
    71,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Earliest", text, 7, 10, 30, 8},
     {EditAbsoluteConstraintDialog::EarliestId, "BUTTON", "", date | WS_GROUP, 47, 7, 88, 14},
     {-1, "STATIC", "Latest", text, 7, 28, 30, 8},
     {EditAbsoluteConstraintDialog::LatestId, "BUTTON", "", date, 47, 25, 88, 14},
     {IDOK, "BUTTON", "OK", tab | WS_GROUP | BS_DEFPUSHBUTTON, 7, 50, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 61, 50, 50, 14},
     {EditAbsoluteConstraintDialog::HelpId, "BUTTON", "Help", tab, 115, 50, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(EditAbsoluteConstraintDialog::TemplateId),
                                    absoluteConstraint);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(EditAbsoluteConstraintDialog, CDialog)
    ON_COMMAND(EditAbsoluteConstraintDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

// The window's end is exclusive: the dialog shows the last allowed day.
EditAbsoluteConstraintDialog::EditAbsoluteConstraintDialog(AbsoluteConstraint<Time>* constraint, CWnd* parent)
    : CDialog(Registered(), parent), constraint_(constraint), earliest_(constraint->From().AsTime()),
      latest_(Time(constraint->To().AsTime()).SubtractDays(1)), earliestSelector_(this), latestSelector_(this)
{
    // The fields get their dates here, because the exchange does not load them: on the way to the
    // screen it only attaches the controls.
    earliestSelector_.SetTime(earliest_);
    latestSelector_.SetTime(latest_);
}

// The focus stays where the system leaves it.
BOOL EditAbsoluteConstraintDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    return FALSE;
}

void EditAbsoluteConstraintDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, EarliestId, earliestSelector_);
    DDX_Control(exchange, LatestId, latestSelector_);
    if (!exchange->m_bSaveAndValidate) return;
    earliestSelector_.GetTime(earliest_);
    latestSelector_.GetTime(latest_);
    // A window that ends before it begins would hold no day at all.
    if (latest_ < earliest_) {
        // Names the field that the failure belongs to, so that the focus returns there; Fail then
        // throws, UpdateData returns FALSE and OnOK leaves the dialog open.
        exchange->PrepareCtrl(LatestId);
        MessageBox(GetSafeHwnd(), "Latest must not be before Earliest.", "Oribast", MB_ICONEXCLAMATION);
        exchange->Fail();
    }
}

void EditAbsoluteConstraintDialog::OnOK()
{
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
    constraint_->FromRef() = Day<Time>(earliest_);
    // A latest day of 5 May is stored as an end of 6 May; choosing the same day in both fields
    // gives a window of one day.
    constraint_->ToRef() = Day<Time>(Time(latest_).AddDays(1));
}

// Topic 156 as a context help request, as the other dialogs' Help buttons.
void EditAbsoluteConstraintDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(156, HELP_CONTEXTPOPUP);
}

int RunAbsoluteConstraintDialog(AbsoluteConstraint<Time>* constraint)
{
    EditAbsoluteConstraintDialog dialog(constraint, AfxGetMainWnd());
    return dialog.DoModal() == IDOK ? 1 : 0;
}
