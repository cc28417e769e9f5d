/*
 * Shows planned, reported and expected progress of an activity for a chosen date and collects the
 * expected figures. Compute fetches the three records, DoDataExchange moves them to the controls
 * and back, and OnOK copies the result into the caller's record. A new date runs Compute and the
 * loading half of the exchange again. Ends are exclusive in the records and shown as the last day,
 * so loading takes a day off and saving adds one.
 */
#include "graphics/activity-edits/EditProgressDialog.h"

#include "core/projects/IProgress.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <string>

namespace
{
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD text = WS_VISIBLE | SS_LEFT;
constexpr DWORD date = tab | BS_OWNERDRAW;
constexpr DWORD number = tab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD line = WS_VISIBLE | SS_ETCHEDHORZ;
using D = EditProgressDialog;
// The three columns start at 54, 147 and 240, each with begin, percent and end below one another.
// The planned and reported controls are disabled; in the expected column ES_NUMBER lets only
// digits be typed.
const DialogTemplate progress{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Progress",
    0,
    0,
    335,
    157,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Date", text, 7, 12, 40, 8},
     {D::DateId, "BUTTON", "", date | WS_GROUP, 54, 9, 88, 14},
     {-1, "STATIC", "", line, 6, 28, 322, 1},
     {1412, "STATIC", "Progress", text, 7, 34, 60, 8},
     {-1, "STATIC", "Planned", text, 54, 58, 88, 8},
     {-1, "STATIC", "Reported is the result of worksheet reports", text, 147, 40, 88, 16},
     {-1, "STATIC", "Reported", text, 147, 58, 88, 8},
     {-1, "STATIC", "Expected is your figures", text, 240, 40, 88, 16},
     {-1, "STATIC", "Expected", text, 240, 58, 88, 8},
     {-1, "STATIC", "Begin", text, 7, 73, 40, 8},
     {-1, "STATIC", "Progress", text, 7, 91, 40, 8},
     {-1, "STATIC", "End", text, 7, 109, 40, 8},
     {D::PlannedBeginId, "BUTTON", "", date | WS_DISABLED, 54, 70, 88, 14},
     {D::PlannedPercentId, "EDIT", "", number | WS_DISABLED, 54, 88, 50, 14},
     {D::PlannedEndId, "BUTTON", "", date | WS_DISABLED, 54, 106, 88, 14},
     {D::ReportedBeginId, "BUTTON", "", date | WS_DISABLED, 147, 70, 88, 14},
     {D::ReportedPercentId, "EDIT", "", number | WS_DISABLED, 147, 88, 50, 14},
     {D::ReportedEndId, "BUTTON", "", date | WS_DISABLED, 147, 106, 88, 14},
     {D::ExpectedBeginId, "BUTTON", "", date, 240, 70, 88, 14},
     {D::ExpectedPercentId, "EDIT", "", number | ES_NUMBER, 240, 88, 50, 14},
     {D::ExpectedEndId, "BUTTON", "", date, 240, 106, 88, 14},
     {-1, "STATIC", "", line, 6, 126, 322, 1},
     {IDOK, "BUTTON", "OK", tab | WS_GROUP | BS_DEFPUSHBUTTON, 170, 136, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 224, 136, 50, 14},
     {D::HelpId, "BUTTON", "Help", tab, 278, 136, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(EditProgressDialog::TemplateId), progress);
}

// Turns an exclusive end into the last day shown, so an end of 11 June appears as 10 June; the
// copy leaves the caller's value alone.
Time DayBefore(const Time& end)
{
    Time last = end;
    return last.SubtractDays(1);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(EditProgressDialog, CDialog)
    ON_COMMAND(EditProgressDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

EditProgressDialog::EditProgressDialog(IProgress& progress, ProgressRecord& record, CWnd* parent)
    : CDialog(Registered(), parent), dateField_(this), plannedBeginField_(this), plannedEndField_(this),
      reportedBeginField_(this), reportedEndField_(this), expectedBeginField_(this), expectedEndField_(this),
      record_(&record), progress_(&progress)
{
    date_ = progress_->HasProgress() ? progress_->Date() : Time::Today();
    // Has to run before the dialog opens, because the first loading dereferences the record
    // pointers set there.
    Compute();
}

// The figures for the dialog's date; valid entered figures become the expected ones.
void EditProgressDialog::Compute()
{
    // Only the planned figures are asked for by date. The pointers refer to records that the
    // progress hands out by reference, so those must outlive their use here.
    planned_ = &progress_->ExpectedProgress(date_);
    reported_ = &progress_->ReportedProgress();
    entered_ = &progress_->EnteredProgress();
    if (!entered_->valid) return;
    expectedBegin_ = entered_->from;
    expectedEnd_ = entered_->to;
    expectedPercent_ = entered_->percent;
}

BOOL EditProgressDialog::OnInitDialog()
{
    // Cleared before the base call, which runs the first loading: that fills only the fields that
    // have figures, so the others stay empty, and clearing afterwards would wipe what it had
    // filled.
    reportedBeginField_.ClearDate();
    reportedEndField_.ClearDate();
    expectedBeginField_.ClearDate();
    expectedEndField_.ClearDate();
    CDialog::OnInitDialog();
    caption_ = SimpleString("Edit progress for ").Append(progress_->Text());
    SetWindowText(caption_.Chars());
    for (int id : {PlannedBeginId, PlannedEndId, ReportedBeginId, ReportedEndId})
        ::EnableWindow(GetDlgItem(id), FALSE);
    return TRUE;
}

void EditProgressDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, DateId, dateField_);
    DDX_Control(exchange, PlannedBeginId, plannedBeginField_);
    DDX_Control(exchange, PlannedEndId, plannedEndField_);
    DDX_Control(exchange, ReportedBeginId, reportedBeginField_);
    DDX_Control(exchange, ReportedEndId, reportedEndField_);
    DDX_Control(exchange, ExpectedBeginId, expectedBeginField_);
    DDX_Control(exchange, ExpectedEndId, expectedEndField_);
    if (!exchange->m_bSaveAndValidate) {
        dateField_.SetTime(date_);
        plannedBeginField_.SetTime(planned_->from);
        plannedEndField_.SetTime(DayBefore(planned_->to));
        SetDlgItemInt(GetSafeHwnd(), PlannedPercentId, static_cast<UINT>(planned_->percent), TRUE);
        if (reported_->valid) {
            reportedBeginField_.SetTime(reported_->from);
            reportedEndField_.SetTime(DayBefore(reported_->to));
            SetDlgItemInt(GetSafeHwnd(), ReportedPercentId, static_cast<UINT>(reported_->percent), TRUE);
        }
        if (entered_->valid) {
            // Valid figures may still lack a begin or an end; the field is then left alone.
            if (expectedBegin_.IsSet()) expectedBeginField_.SetTime(expectedBegin_);
            if (expectedEnd_.IsSet()) expectedEndField_.SetTime(DayBefore(expectedEnd_));
            SetDlgItemInt(GetSafeHwnd(), ExpectedPercentId, static_cast<UINT>(expectedPercent_), TRUE);
        }
        return;
    }
    dateField_.GetTime(date_);
    // The period is taken only as a pair; with one date missing, both members keep their earlier
    // values.
    if (expectedBeginField_.IsSet() && expectedEndField_.IsSet()) {
        expectedBeginField_.GetTime(expectedBegin_);
        expectedEndField_.GetTime(expectedEnd_).AddDays(1);
    }
    char typed[32] = {};
    // Read as text first, to tell an empty box from a typed 0, which is a valid percent.
    GetDlgItemText(GetSafeHwnd(), ExpectedPercentId, typed, sizeof typed);
    if (typed[0] == '\0') {
        // No percent: nothing entered, so the committed figures will not count.
        expectedBegin_ = Time();
        expectedEnd_ = Time();
        expectedPercent_ = 0;
        return;
    }
    DDX_Text(exchange, ExpectedPercentId, expectedPercent_);
    // Accepts 0 and 100 themselves; for 101 the exchange fails, UpdateData returns FALSE and OnOK
    // returns with the dialog open and the record unwritten.
    DDV_MinMaxInt(exchange, expectedPercent_, 0, 100);
}

void EditProgressDialog::OnOK()
{
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
    // The valid flag is not set here; that is left to the commit in the command.
    record_->date = date_;
    record_->from = expectedBegin_;
    record_->to = expectedEnd_;
    record_->percent = expectedPercent_;
}

void EditProgressDialog::OnDateChanged(CYMDSelector* selector)
{
    if (selector != &dateField_) return;
    dateField_.GetTime(date_);
    // The loading below writes the reported and expected percents only when their records are
    // valid, so old numbers would otherwise stay on view.
    for (int id : {PlannedPercentId, ReportedPercentId, ExpectedPercentId})
        SetDlgItemText(GetSafeHwnd(), id, "");
    Compute();
    UpdateData(FALSE);
    // Makes OK the default button again, so that Enter accepts the dialog.
    SendMessage(DM_SETDEFID, IDOK, 0);
}

// Topic 185 as a context help request, as the other dialogs' Help buttons.
void EditProgressDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(185, HELP_CONTEXTPOPUP);
}

int RunProgressDialog(IProgress& progress, ProgressRecord& record)
{
    EditProgressDialog dialog(progress, record, AfxGetMainWnd());
    return dialog.DoModal() == IDOK ? 1 : 0;
}
