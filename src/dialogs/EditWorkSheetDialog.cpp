/*
 * Edits the work registrations of one employee on one day. Get loads them into sheets_, which owns
 * them, while the list holds plain pointers to them; rows must therefore leave the list before
 * sheets_ is cleared. Edits change these objects and set their changed flag, and Store saves the
 * whole vector in one call. Another employee or date, Get and Close first go through AskToStore,
 * which can stop them. UpdateButtons switches Store off and ComputeTotals can switch it on, so the
 * order of these two calls decides the button's state.
 */
#include "dialogs/EditWorkSheetDialog.h"

#include "app/SaveFailure.h"
#include "controls/ObjectListBoxColumn.h"
#include "controls/TimeEditMessages.h"
#include "core/events/EventBus.h"
#include "core/events/ReportChangedEvent.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/Resource.h"
#include "core/plan/StructureTraversal.h"
#include "core/projects/ActivityDisplayName.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/DateTexts.h"
#include "db/plan/WorkSheetStorage.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

namespace
{
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD text = WS_VISIBLE | SS_LEFT;
constexpr DWORD combo = tab | WS_VSCROLL | CBS_DROPDOWN | CBS_SORT;
constexpr DWORD time = tab | WS_BORDER | ES_AUTOHSCROLL;
constexpr DWORD line = WS_VISIBLE | SS_ETCHEDHORZ;
using D = EditWorkSheetDialog;
// The order of the entries is the tab order. The three total fields are created disabled, because
// they only show what ComputeTotals works out.
const DialogTemplate workSheet{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Edit worksheet",
    0,
    0,
    319,
    210,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Date", text, 6, 12, 18, 8},
     {D::DateId, "BUTTON", "", tab | WS_GROUP | BS_OWNERDRAW, 25, 9, 88, 14},
     {-1, "STATIC", "Employee", text, 118, 12, 34, 8},
     {D::EmployeeId, "COMBOBOX", "", combo, 154, 10, 120, 155},
     {D::GetId, "BUTTON", "&Get", tab, 279, 9, 32, 14},
     {-1, "STATIC", "", line, 6, 30, 305, 1},
     {1421, "STATIC", "Worksheet", text, 6, 36, 60, 8},
     {-1, "STATIC", "Activity", text, 6, 51, 60, 8},
     {-1, "STATIC", "From", text, 135, 51, 40, 8},
     {-1, "STATIC", "To", text, 178, 51, 40, 8},
     {-1, "STATIC", "Time", text, 221, 51, 37, 8},
     {D::ActivityId, "COMBOBOX", "", combo, 6, 61, 126, 112},
     {D::FromId, "EDIT", "", time, 135, 60, 40, 14},
     {D::ToId, "EDIT", "", time, 178, 60, 40, 14},
     {D::TimeId, "EDIT", "", time, 221, 60, 37, 14},
     {D::NewId, "BUTTON", "&New", tab, 279, 84, 32, 14},
     {D::DeleteId, "BUTTON", "&Delete", tab, 279, 103, 32, 14},
     {D::ListId, "LISTBOX", "",
      tab | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 6, 78, 269,
      78},
     {-1, "STATIC", "Total", text, 6, 162, 60, 8},
     {D::TotalFromId, "EDIT", "", time | WS_DISABLED, 135, 159, 40, 14},
     {D::TotalToId, "EDIT", "", time | WS_DISABLED, 178, 159, 40, 14},
     {D::TotalTimeId, "EDIT", "", time | WS_DISABLED, 221, 159, 37, 14},
     {-1, "STATIC", "", line, 6, 177, 305, 1},
     {D::StoreId, "BUTTON", "&Store", tab | BS_DEFPUSHBUTTON, 153, 189, 50, 14},
     {IDCANCEL, "BUTTON", "&Close", tab, 207, 189, 50, 14},
     {D::HelpId, "BUTTON", "Help", tab, 261, 189, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(EditWorkSheetDialog::TemplateId), workSheet);
}

constexpr UINT leftText = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;
constexpr UINT rightText = DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX;

void WriteEmployee(Resource* resource, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", resource->GetName());
}

void WriteActivity(ProjectActivity<Time>* activity, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<std::size_t>(size), "%s", ActivityDisplayName(*activity).Chars());
}

// A registration made with New has no activity until one is chosen, so the null case is an
// ordinary one.
void WriteSheetActivity(WorkSheet* sheet, char* buffer, int size)
{
    if (sheet->activity)
        WriteActivity(sheet->activity, buffer, size);
    else
        std::snprintf(buffer, static_cast<std::size_t>(size), "No activity");
}

// Prints a time of day, so a registration that ends at midnight after the day shows "00:00" as its
// end.
void WriteClock(const Time& t, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<std::size_t>(size), "%02d:%02d", t.GetHour(), t.GetMinute());
}

void WriteSheetFrom(WorkSheet* sheet, char* buffer, int size)
{
    WriteClock(sheet->period.From(), buffer, size);
}

void WriteSheetTo(WorkSheet* sheet, char* buffer, int size)
{
    WriteClock(sheet->period.To(), buffer, size);
}

// Hours are not wrapped at 24.
void WriteSheetDuration(WorkSheet* sheet, char* buffer, int size)
{
    // For example, 1530 minutes give 1530 / 60 = 25 and 1530 % 60 = 30, written as "25:30".
    const int minutes = sheet->duration.GetMinutes();
    std::snprintf(buffer, static_cast<std::size_t>(size), "%02d:%02d", minutes / 60, minutes % 60);
}

std::string ShortDate(const Time& day)
{
    std::ostringstream text;
    WriteShortDate(text, day);
    return text.str();
}

// Leaves the field without a time, which differs from SetTime with an empty TimeSpan: that one
// shows a time of zero.
void ClearTime(TimeEditCtrl& field)
{
    field.SendMessage(TEM_SETTIME, 0, TimeEmpty);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(EditWorkSheetDialog, CDialog)
    ON_CBN_SELCHANGE(EditWorkSheetDialog::EmployeeId, OnEmployeeChanged)
    ON_CBN_SELCHANGE(EditWorkSheetDialog::ActivityId, OnActivityChanged)
    ON_LBN_SELCHANGE(EditWorkSheetDialog::ListId, OnSelectSheet)
    ON_EN_CHANGE(EditWorkSheetDialog::FromId, OnFromChanged)
    ON_EN_CHANGE(EditWorkSheetDialog::ToId, OnToChanged)
    ON_EN_CHANGE(EditWorkSheetDialog::TimeId, OnDurationChanged)
    ON_BN_CLICKED(EditWorkSheetDialog::GetId, OnGet)
    ON_BN_CLICKED(EditWorkSheetDialog::NewId, OnNew)
    ON_BN_CLICKED(EditWorkSheetDialog::DeleteId, OnDelete)
    ON_BN_CLICKED(EditWorkSheetDialog::StoreId, OnStore)
    ON_COMMAND(EditWorkSheetDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

EditWorkSheetDialog::EditWorkSheetDialog(CWnd* parent)
    : CDialog(Registered(), parent), dateField_(this),
      employees_(this, EmployeeId, Representation<Resource>(&WriteEmployee)),
      activities_(this, ActivityId, Representation<ProjectActivity<Time>>(&WriteActivity)), duration_(1),
      list_(this, ListId), totalTime_(1)
{
    // Starts on today's date without a time of day. The offsets in the From and To fields are
    // counted from date_, so it has to be the start of a day.
    date_.SetToDateOf(Time::Now());
    // Each column is given the id of a field from the template: the activity column that of the
    // activity box, and the time columns those of the total fields.
    list_.AppendColumn(new ObjectListBoxColumn<WorkSheet>(
        ActivityId, Representation<WorkSheet>(&WriteSheetActivity), leftText));
    list_.AppendColumn(new ObjectListBoxColumn<WorkSheet>(
        TotalFromId, Representation<WorkSheet>(&WriteSheetFrom), rightText));
    list_.AppendColumn(
        new ObjectListBoxColumn<WorkSheet>(TotalToId, Representation<WorkSheet>(&WriteSheetTo), rightText));
    list_.AppendColumn(new ObjectListBoxColumn<WorkSheet>(
        TotalTimeId, Representation<WorkSheet>(&WriteSheetDuration), rightText));
}

// The rows go before the registrations they show.
EditWorkSheetDialog::~EditWorkSheetDialog()
{
    if (list_.GetSafeHwnd()) list_.RemoveAll(0);
}

// Asks for the current plan at each call and keeps no pointer to it. The result can be null, and
// the callers check for that.
ActualPlan* EditWorkSheetDialog::Plan() const
{
    return GetActualPlan();
}

void EditWorkSheetDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, DateId, dateField_);
    employees_.Attach(exchange);
    activities_.Attach(exchange);
    DDX_Control(exchange, FromId, from_);
    DDX_Control(exchange, ToId, to_);
    DDX_Control(exchange, TimeId, duration_);
    DDX_Control(exchange, ListId, list_);
    DDX_Control(exchange, TotalFromId, totalFrom_);
    DDX_Control(exchange, TotalToId, totalTo_);
    DDX_Control(exchange, TotalTimeId, totalTime_);
    // The date goes only from the member to the field here. OnGet reads the field itself, so date_
    // stays the day of the loaded sheet until then.
    if (!exchange->m_bSaveAndValidate) dateField_.SetTime(date_);
}

BOOL EditWorkSheetDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Both boxes are filled before UpdateButtons, which looks at the selected employee and at the
    // number of activities.
    FillEmployees();
    FillActivities();
    // shownEmployee_ remembers the employee whose sheet is on screen, so that OnEmployeeChanged
    // can go back to it.
    if (employees_.GetCount() > 0) shownEmployee_ = employees_.SelectAt(0);
    UpdateButtons();
    SetDefault(GetId);
    dateField_.SetFocus();
    return FALSE;
}

// Without a plan the box stays empty, and UpdateButtons then keeps Get and New disabled.
void EditWorkSheetDialog::FillEmployees()
{
    ActualPlan* plan = Plan();
    if (!plan) return;
    std::vector<Resource*> resources;
    CollectResources(plan->GetDutySchema().GetStructure(), resources);
    for (Resource* resource : resources)
        employees_.Add(resource);
}

// Adds the activities whose days include date_. It does not empty the box first, so date_ must be
// set and old entries removed before a repeated call.
void EditWorkSheetDialog::FillActivities()
{
    ActualPlan* plan = Plan();
    if (!plan) return;
    for (Project<Time>* project : plan->GetProjectList())
        for (ProjectActivity<Time>* activity : project->GetActivities()) {
            const Range<Time> days = Range<Time>::ConvertFrom(activity->GetDayRange());
            if (days.ContainsTime(date_)) activities_.Add(activity);
        }
}

// Get and New need an employee to register for.
void EditWorkSheetDialog::UpdateButtons()
{
    const bool employee = employees_.GetSelected() != nullptr;
    // Get is only ever switched off here. Discard switches it on again, and OnGet switches it off
    // after loading.
    if (!employee) ::EnableWindow(GetDlgItem(GetId), FALSE);
    ::EnableWindow(GetDlgItem(NewId), employee && activities_.GetCount() > 0);
    // The entry fields and Delete act on the selected row, so they are enabled only while there is
    // one.
    const BOOL selected = list_.GetSelected() != nullptr;
    for (int id : {ActivityId, FromId, ToId, TimeId, DeleteId})
        ::EnableWindow(GetDlgItem(id), selected);
    ::EnableWindow(GetDlgItem(StoreId), FALSE);
}

void EditWorkSheetDialog::SetDefault(int id)
{
    SendMessage(DM_SETDEFID, static_cast<WPARAM>(id), 0);
}

bool EditWorkSheetDialog::HasChangedWorkSheets() const
{
    // Deleted registrations count as well, since OnDelete sets their changed flag and they stay in
    // sheets_.
    return std::any_of(sheets_.begin(), sheets_.end(), [](const auto& sheet) { return sheet->changed != 0; });
}

// True means the caller may go on: nothing was changed, the user chose No, or the changes were
// stored. Cancel and a failed store give false, and the caller must then leave the sheet as it is.
bool EditWorkSheetDialog::AskToStore(const char* question)
{
    if (!HasChangedWorkSheets()) return true;
    const int answer = MessageBox(GetSafeHwnd(), question, "Oribast", MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDCANCEL) return false;
    if (answer == IDNO) return true;
    CWaitCursor wait;
    return Store();
}

void EditWorkSheetDialog::Discard()
{
    activities_.ResetContent();
    ClearTime(from_);
    ClearTime(to_);
    ClearTime(duration_);
    list_.RemoveAll(0);
    ClearTime(totalFrom_);
    ClearTime(totalTo_);
    ClearTime(totalTime_);
    // The registrations are freed only now, after the list has let go of its pointers. Get is
    // enabled next, and the closing UpdateButtons disables it again if no employee is selected.
    // New goes off too, because the activity box is empty.
    sheets_.clear();
    ::EnableWindow(GetDlgItem(GetId), TRUE);
    SetDefault(GetId);
    UpdateButtons();
}

void EditWorkSheetDialog::OnEmployeeChanged()
{
    if (!AskToStore("Store changes to worksheet")) {
        // The box already shows the new choice at this point, so the former employee has to be
        // selected again.
        employees_.Select(shownEmployee_);
        return;
    }
    shownEmployee_ = employees_.GetSelected();
    Discard();
}

void EditWorkSheetDialog::OnDateChanged(CYMDSelector*)
{
    if (!AskToStore("Store changes to worksheet")) {
        // date_ still holds the day of the sheet on screen, so the field can be set back from it.
        // A new date is taken over only by Get.
        dateField_.SetTime(date_);
        return;
    }
    Discard();
}

void EditWorkSheetDialog::OnGet()
{
    Resource* employee = employees_.GetSelected();
    ActualPlan* plan = Plan();
    if (!employee || !plan) return;
    Time date;
    dateField_.GetTime(date);
    // The plan period has priority; the plan's general period is used only when there is none.
    const Range<Time> period = plan->GetPlanPeriod() ? *plan->GetPlanPeriod() : plan->GetPeriod();
    if (!period.ContainsTime(date)) {
        // The period ends on the day after its last day, so the message names one day less: a
        // period up to the 29th is reported as ending on the 28th.
        Time last = period.To();
        last.SubtractDays(1);
        const std::string message = "Date not within " + ShortDate(period.From()) + " and " + ShortDate(last);
        MessageBox(GetSafeHwnd(), message.c_str(), "Oribast", MB_ICONEXCLAMATION);
        return;
    }
    // New also works without a preceding Get, so there can be unsaved rows here. The question
    // comes before date_ and the lists change, and Cancel thus leaves everything in place.
    if (!AskToStore("Store changes to worksheet")) return;
    CWaitCursor wait;
    // Must be set before FillActivities and the loading, since both work from date_.
    date_ = date;
    activities_.ResetContent();
    FillActivities();
    // The rows go first, because they point to the registrations that the next line frees.
    list_.RemoveAll(0);
    sheets_.clear();
    // The range covers one day: for the 5th it runs from the 5th to the 6th.
    Time dayAfter = date_;
    dayAfter.AddDays(1);
    LoadWorkSheetsOfResource(plan, &plan->GetProjectList(), *employee, Range<Time>(date_, dayAfter), sheets_);
    list_.SetRedrawFlag(0);
    for (const auto& sheet : sheets_)
        list_.AddObject(sheet.get());
    list_.SetRedrawFlag(1);
    list_.InvalidateBox();
    // Called before UpdateButtons, unlike in OnDelete and OnSelectSheet, so that Store ends up
    // disabled for a freshly loaded sheet.
    ComputeTotals();
    UpdateButtons();
    ::EnableWindow(GetDlgItem(GetId), FALSE);
    SetDefault(StoreId);
}

void EditWorkSheetDialog::OnNew()
{
    Resource* employee = employees_.GetSelected();
    if (!employee) return;
    // The vector holds owning pointers, so its growth does not move the registrations that the
    // list already points to. The new one has no activity, both ends at the start of the day and
    // no duration.
    sheets_.push_back(std::make_unique<WorkSheet>(nullptr, employee, 0, date_, date_, TimeSpan()));
    WorkSheet* sheet = sheets_.back().get();
    list_.AddObject(sheet);
    // Selected at once, so that what is typed next goes into the new registration.
    list_.Select(sheet);
    activities_.ClearSelection();
    from_.SetTime(TimeSpan());
    to_.SetTime(TimeSpan());
    duration_.SetTime(TimeSpan());
    // Leaves Store disabled. It comes on when an activity has been chosen and ComputeTotals finds
    // no other row without one.
    UpdateButtons();
}

void EditWorkSheetDialog::OnDelete()
{
    WorkSheet* sheet = list_.GetSelected();
    if (!sheet) return;
    activities_.ClearSelection();
    ClearTime(from_);
    ClearTime(to_);
    // The registration is only marked and stays in sheets_, so that Store can pass the deletion
    // on. The changed flag makes AskToStore notice it.
    sheet->removed = 1;
    sheet->changed = 1;
    list_.Remove(sheet);
    // If another row is selected after the removal, the fields must show that one, because further
    // typing would go into it.
    if (WorkSheet* next = list_.GetSelected()) ShowSheet(*next);
    UpdateButtons();
    ComputeTotals();
}

void EditWorkSheetDialog::ShowSheet(const WorkSheet& sheet)
{
    // Cleared first, so that the activity of the previous row does not remain if the box has no
    // entry for this one.
    activities_.ClearSelection();
    activities_.Select(sheet.activity);
    // The sheet stores full dates with times, while the fields take the distance from the start of
    // the day: a start at 08:30 on date_ becomes 8 hours 30 minutes. SetFrom and SetTo do the
    // reverse.
    from_.SetTime(Time::Difference(sheet.period.From(), date_));
    to_.SetTime(Time::Difference(sheet.period.To(), date_));
    duration_.SetTime(sheet.duration);
}

void EditWorkSheetDialog::OnSelectSheet()
{
    if (WorkSheet* sheet = list_.GetSelected()) ShowSheet(*sheet);
    // UpdateButtons switches Store off, and ComputeTotals after it switches it on again if every
    // remaining row has an activity.
    UpdateButtons();
    ComputeTotals();
}

void EditWorkSheetDialog::OnActivityChanged()
{
    WorkSheet* sheet = list_.GetSelected();
    if (!sheet) return;
    // With nothing chosen in the box the activity becomes null, and ComputeTotals then disables
    // Store.
    sheet->activity = activities_.GetSelected();
    sheet->changed = 1;
    list_.InvalidateBox();
    ComputeTotals();
}

void EditWorkSheetDialog::SetFrom(WorkSheet& sheet, const TimeSpan& time)
{
    // Adds the entered time to the day: 8 hours 30 minutes on the 5th become the 5th at 08:30. The
    // duration is a value of its own and is not changed along with it.
    sheet.period.FromRef() = date_.Plus(time);
}

void EditWorkSheetDialog::SetTo(WorkSheet& sheet, const TimeSpan& time)
{
    sheet.period.ToRef() = date_.Plus(time);
}

void EditWorkSheetDialog::SetDuration(WorkSheet& sheet, const TimeSpan& span)
{
    sheet.duration = span;
}

// An invalid or empty entry changes nothing.
void EditWorkSheetDialog::OnTimeEdited(TimeEditCtrl& field, Setter set)
{
    // The three time fields share this path and differ only in the setter passed in. Without a
    // selected row there is nothing to write to.
    WorkSheet* sheet = list_.GetSelected();
    if (!sheet) return;
    TimeSpan value;
    int state = TimeEditCtrl::NotRecognised;
    if (!field.GetTime(value, state) || state != TimeEditCtrl::Recognised) return;
    (this->*set)(*sheet, value);
    sheet->changed = 1;
    list_.InvalidateBox();
    ComputeTotals();
}

void EditWorkSheetDialog::ComputeTotals()
{
    ClearTime(totalFrom_);
    ClearTime(totalTo_);
    ClearTime(totalTime_);
    // The start values are chosen to lose against real ones: a full day for the earliest start,
    // zero for the latest end. Rows of 08:00 to 12:00 with 4:00 and 13:00 to 17:30 with 4:30 give
    // 08:00, 17:30 and 8:30. The total adds up the durations, so the gap between the rows is not
    // counted.
    TimeSpan earliest(1, 0, 0, 0);
    TimeSpan latest;
    TimeSpan sum;
    for (const auto& sheet : sheets_) {
        // Deleted registrations are still in sheets_ but no longer belong to the day's totals.
        if (sheet->removed) continue;
        earliest = std::min(earliest, Time::Difference(sheet->period.From(), date_));
        latest = std::max(latest, Time::Difference(sheet->period.To(), date_));
        sum += sheet->duration;
    }
    totalFrom_.SetTime(earliest);
    totalTo_.SetTime(latest);
    totalTime_.SetTime(sum);
    ::EnableWindow(GetDlgItem(StoreId), EveryRegistrationHasAnActivity());
}

// A registration without an activity is never written: it would count for no activity's progress.
bool EditWorkSheetDialog::EveryRegistrationHasAnActivity() const
{
    // Deleted rows pass without an activity. An empty vector passes too, and so does one with only
    // deleted rows, which lets the deletion of the last row be stored.
    return std::all_of(sheets_.begin(), sheets_.end(),
                       [](const auto& sheet) { return sheet->removed || sheet->activity; });
}

bool EditWorkSheetDialog::Store()
{
    // Checked here as well as for the button, because AskToStore gets here without the Store
    // button.
    if (!EveryRegistrationHasAnActivity()) {
        MessageBox(GetSafeHwnd(), "Choose an activity for every registration before storing the worksheet.",
                   "Oribast", MB_ICONEXCLAMATION);
        return false;
    }
    ::EnableWindow(GetDlgItem(StoreId), FALSE);
    CWaitCursor wait;
    // Hands over the whole vector, with unchanged and deleted registrations included.
    const SaveResult result = SaveWorkSheets(sheets_);
    if (!result.saved) {
        // Nothing was stored and every registration keeps its changes: Store may try again.
        ReportSaveFailure("worksheet", result.message);
        ::EnableWindow(GetDlgItem(StoreId), TRUE);
        return false;
    }
    // Announced only after the save has succeeded. Deleted registrations are included, since their
    // activity has lost hours.
    for (const auto& sheet : sheets_)
        if (sheet->activity) PublishEvent(new ReportChangedEvent(sheet->activity));
    return true;
}

void EditWorkSheetDialog::OnStore()
{
    // The result is not needed: the dialog stays open either way, and Store has already reported a
    // failure.
    Store();
}

void EditWorkSheetDialog::OnCancel()
{
    // Escape and the caption's close button come this way too, as well as Close. Returning early
    // keeps the dialog open with its changes.
    if (!AskToStore("Store changed to worksheet")) return;
    CDialog::OnCancel();
}

// Topic 184 as a context help request, as the other dialogs' Help buttons.
void EditWorkSheetDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(184, HELP_CONTEXTPOPUP);
}

void RunWorkSheetDialog()
{
    EditWorkSheetDialog dialog(AfxGetMainWnd());
    // The result is ignored, because saving happens inside the dialog and not on its closing.
    dialog.DoModal();
}
