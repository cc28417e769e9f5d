/*
 * Asks for a period within the open plan and publishes a request to preview or print the job
 * descriptions for it. The two date selectors feed from_ and to_; Choose checks these, stores the
 * period and closes the dialog, or keeps it open when they do not fit. RunJobPrintDialog reads the
 * result after DoModal returns and publishes a single event. The dialog shows To as the last day
 * included, whereas the stored period ends one day later.
 */
#include "printing/JobPrintDialog.h"

#include "core/events/EventBus.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/windows/WinStyles.h"
#include "printing/JobPrintPrintJob.h"
#include "printing/RequestPreviewEvent.h"
#include "printing/RequestPrintEvent.h"
#include "views/drawing/PrintJobFactory.h"

namespace
{
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD text = WS_VISIBLE | SS_LEFT;
// The date fields are owner-drawn buttons without a caption, to which DoDataExchange attaches the
// selectors.
constexpr DWORD date = tab | BS_OWNERDRAW;
const DialogTemplate jobPrint{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Print job describtions",
    0,
    0,
    230,
    98,
    "MS Sans Serif",
    8,
    {{-1, "STATIC",
      "Print the job descriptions for the project activities, that occur within the period.\nThe period "
      "cannot exceed the current plan period.",
      text, 7, 7, 216, 26},
     {-1, "STATIC", "From", text, 7, 41, 30, 8},
     {JobPrintDialog::FromId, "BUTTON", "", date | WS_GROUP, 40, 38, 88, 14},
     {-1, "STATIC", "To", text, 7, 59, 30, 8},
     {JobPrintDialog::ToId, "BUTTON", "", date, 40, 56, 88, 14},
     {JobPrintDialog::PreviewId, "BUTTON", "Preview", tab | WS_GROUP | BS_DEFPUSHBUTTON, 7, 77, 50, 14},
     {JobPrintDialog::PrintId, "BUTTON", "Print", tab, 63, 77, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 119, 77, 50, 14},
     {JobPrintDialog::HelpId, "BUTTON", "Help", tab, 175, 77, 48, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(JobPrintDialog::TemplateId), jobPrint);
}

Time DateOf(const Time& t)
{
    Time day;
    return day.SetToDateOf(t);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(JobPrintDialog, CDialog)
    ON_COMMAND(JobPrintDialog::PreviewId, OnPreview)
    ON_COMMAND(JobPrintDialog::PrintId, OnPrint)
    ON_COMMAND(JobPrintDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

JobPrintDialog::JobPrintDialog(const Range<Time>& planPeriod, CWnd* parent)
    : CDialog(Registered(), parent), planPeriod_(planPeriod), from_(DateOf(planPeriod.From())),
      to_(DateOf(planPeriod.To()).SubtractDays(1)), fromSelector_(this), toSelector_(this)
{
    // The constructor has taken one day off the plan's end: a plan period from 1 March to 1 April
    // proposes 1 March to 31 March.
    fromSelector_.SetTime(from_);
    toSelector_.SetTime(to_);
}

BOOL JobPrintDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    GotoDlgCtrl(GetDlgItem(FromId));
    // FALSE tells Windows that the focus is already set; TRUE would let it pick the control
    // itself.
    return FALSE;
}

void JobPrintDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, FromId, fromSelector_);
    DDX_Control(exchange, ToId, toSelector_);
    // The first exchange, started by CDialog::OnInitDialog, only attaches the controls; the dates
    // are read back when saving.
    if (!exchange->m_bSaveAndValidate) return;
    fromSelector_.GetTime(from_);
    toSelector_.GetTime(to_);
}

void JobPrintDialog::OnDateChanged(CYMDSelector*)
{
    // Both dates are read again whichever selector changed, so the sender does not matter.
    fromSelector_.GetTime(from_);
    toSelector_.GetTime(to_);
}

bool JobPrintDialog::Choose(bool preview)
{
    // Saving runs DoDataExchange, so the checks below see the dates as the selectors now hold
    // them.
    if (!UpdateData(TRUE)) return false;
    // The end moves to the day after To so that To itself counts: 3 to 5 March becomes 3 to 6
    // March. The day is added to a copy, which leaves to_ as shown.
    const Range<Time> period(from_, Time(to_).AddDays(1));
    // A To before From would choose no day at all.
    if (!planPeriod_.Encloses(period) || to_ < from_) {
        // If both checks fail, the reversed dates are what the user is told about.
        MessageBox(GetSafeHwnd(), to_ < from_ ? "To must not be before From." : "Dates outside plan range.",
                   "Oribast", MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(FromId));
        // The dialog stays open, with chosen_ and preview_ untouched, so the user can correct the
        // dates.
        return false;
    }
    chosen_ = period;
    preview_ = preview;
    // Both buttons end with IDOK; preview_ is what tells them apart afterwards.
    EndDialog(IDOK);
    return true;
}

void JobPrintDialog::OnPreview()
{
    Choose(true);
}

void JobPrintDialog::OnPrint()
{
    Choose(false);
}

void JobPrintDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(21, HELP_CONTEXTPOPUP);
}

// Returns 1 only after publishing a request; a refusal, no open plan or a cancelled dialog gives
// 0.
int RunJobPrintDialog()
{
    if (RefusePrintWhileRunning()) return 0;
    const ActualPlan* plan = GetActualPlan();
    if (!plan) return 0;
    JobPrintDialog dialog(plan->GetPeriod(), AfxGetMainWnd());
    if (dialog.DoModal() != IDOK) return 0;
    // Handed on once the dialog is gone, so the print dialog or the preview does not open under it.
    if (dialog.IsPreview())
        PublishEvent(new RequestPreviewEvent(new JobPrintPrintJob(dialog.GetChosenPeriod())));
    else
        PublishEvent(new RequestPrintEvent(new JobPrintPrintJob(dialog.GetChosenPeriod())));
    return 1;
}
