/*
 * Lets the user edit work-hour profiles on copies and stores them only on Submit. Load makes one
 * WorkHourHandle per weekday of the current profile; the fields show the selected handle's buffer,
 * and each change in a field goes back into that buffer. OnSubmit checks the buffers, copies them
 * into the profile, stores it and takes the copy back when storing fails. The current profile
 * belongs either to WorkHourProfileList or, while new, to unsubmitted_. While showing_ is set, the
 * field and day handlers ignore notifications that the dialog's own updates cause.
 */
#include "catalogues/schedules/DialogWorkHourCataloque.h"

#include "app/CatalogueEvents.h"
#include "app/SaveFailure.h"
#include "catalogues/CataloguePlacement.h"
#include "controls/EnglishWeekdays.h"
#include "controls/TimeExchange.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/events/TypedOnEventEntry.h"
#include "db/catalogues/UsageChecks.h"
#include "db/catalogues/WorkHourProfileStore.h"
#include "db/framework/StorageFailure.h"
#include "dialogs/DDV_TextLength.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/WindowPos.h"

#include <algorithm>
#include <array>

namespace
{
using D = DialogWorkHourCataloque;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD text = WS_VISIBLE | SS_LEFT;
// LBS_NOTIFY makes the boxes send LBN_SELCHANGE, on which the message map relies for both lists.
constexpr DWORD list =
    tab | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
constexpr DWORD edit = tab | WS_BORDER | ES_AUTOHSCROLL;
// The day list's columns use the same ids as controls placed above it: 1655, FromId, ToId,
// BreakId, OffId and DayHoursId. An id changed here has a twin in WorkHourListBox.
const DialogTemplate catalogue{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Schedule Catalogue",
    0,
    0,
    379,
    218,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Schedule", text, 7, 7, 60, 8},
     {1692, "STATIC", "", SS_LEFT | WS_DISABLED, 8, 18, 90, 8},
     {1693, "STATIC", "", SS_LEFT | WS_DISABLED, 100, 18, 38, 8},
     {WorkHourProfileListBox::ControlId, "LISTBOX", "", list | WS_GROUP, 7, 18, 133, 162},
     {D::NewId, "BUTTON", "&New", tab, 145, 18, 45, 14},
     {D::EditId, "BUTTON", "&Edit", tab, 145, 36, 45, 14},
     {D::DeleteId, "BUTTON", "&Delete", tab, 145, 54, 45, 14},
     {D::EditorLineId, "STATIC", "", WS_VISIBLE | SS_ETCHEDVERT, 196, 7, 1, 173},
     {-1, "STATIC", "Title", text, 203, 9, 30, 8},
     {D::TitleId, "EDIT", "", edit | WS_GROUP, 235, 7, 137, 13},
     {1655, "STATIC", "", SS_LEFT, 203, 36, 38, 8},
     {1656, "STATIC", "From", text, 243, 27, 27, 8},
     {1657, "STATIC", "To", text, 272, 27, 27, 8},
     {1658, "STATIC", "Break", text, 301, 27, 27, 8},
     {1671, "STATIC", "Off", text, 330, 27, 12, 8},
     {1659, "STATIC", "Hours", text, 344, 27, 28, 8},
     {D::FromId, "EDIT", "", edit, 243, 36, 27, 13},
     {D::ToId, "EDIT", "", edit, 272, 36, 27, 13},
     {D::BreakId, "EDIT", "", edit, 301, 36, 27, 13},
     {D::OffId, "BUTTON", "", tab | BS_AUTOCHECKBOX, 331, 37, 10, 10},
     {D::DayHoursId, "EDIT", "", edit | WS_DISABLED, 344, 36, 28, 13},
     {WorkHourListBox::ControlId, "LISTBOX", "", list, 203, 53, 169, 100},
     {-1, "STATIC", "Total", text, 305, 160, 30, 8},
     {D::TotalId, "EDIT", "", edit | WS_DISABLED, 340, 158, 32, 13},
     {D::CollapseId, "BUTTON", "Collapse", tab, 203, 176, 50, 14},
     {D::SubmitId, "BUTTON", "Submit", tab | BS_DEFPUSHBUTTON, 262, 176, 50, 14},
     {D::ResetId, "BUTTON", "Reset", tab, 322, 176, 50, 14},
     {D::BottomLineId, "STATIC", "", WS_VISIBLE | SS_ETCHEDHORZ, 7, 194, 365, 1},
     {IDCANCEL, "BUTTON", "Close", tab, 268, 199, 50, 14},
     {D::HelpId, "BUTTON", "Help", tab, 322, 199, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(DialogWorkHourCataloque::TemplateId), catalogue);
}

// Widened to 64 bits before the multiplication, so a large minute count cannot overflow an int. 90
// minutes become 5400 seconds.
TimeSpan Minutes(int minutes)
{
    return TimeSpan::InitSeconds(std::int64_t{minutes} * 60);
}

// The profile's stored values, kept so that a refused write can be taken back.
struct ProfileValues {
    std::string title;
    std::array<WorkHourDay, WorkHourProfile::DaysPerWeek> days;
    int id;
    int sequence;

    explicit ProfileValues(const WorkHourProfile& profile)
        : title(profile.GetTitle()), days(profile.GetDays()), id(profile.GetId()),
          sequence(profile.GetSequence())
    {
    }
    // The days are assigned into the profile's existing array, so the day pointers held by the
    // rows stay valid after a restore.
    void Restore(WorkHourProfile& profile) const
    {
        profile.SetTitle(title.c_str());
        profile.GetDays() = days;
        profile.SetId(id);
        profile.SetSequence(sequence);
    }
};

void ReportWriteFailure(const StorageFailureScope& failure)
{
    ReportSaveFailure("schedule", failure.Text());
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(DialogWorkHourCataloque, CDialog)
    ON_LBN_SELCHANGE(WorkHourProfileListBox::ControlId, OnProfileSelected)
    ON_BN_CLICKED(DialogWorkHourCataloque::NewId, OnNew)
    ON_BN_CLICKED(DialogWorkHourCataloque::EditId, OnEdit)
    ON_BN_CLICKED(DialogWorkHourCataloque::DeleteId, OnDelete)
    ON_EN_CHANGE(DialogWorkHourCataloque::TitleId, OnTitleChanged)
    ON_LBN_SELCHANGE(WorkHourListBox::ControlId, OnDaySelected)
    ON_EN_CHANGE(DialogWorkHourCataloque::FromId, OnDayFieldChanged)
    ON_EN_CHANGE(DialogWorkHourCataloque::ToId, OnDayFieldChanged)
    ON_EN_CHANGE(DialogWorkHourCataloque::BreakId, OnDayFieldChanged)
    ON_BN_CLICKED(DialogWorkHourCataloque::OffId, OnDayFieldChanged)
    ON_BN_CLICKED(DialogWorkHourCataloque::SubmitId, OnSubmit)
    ON_BN_CLICKED(DialogWorkHourCataloque::ResetId, OnReset)
    ON_BN_CLICKED(DialogWorkHourCataloque::CollapseId, OnCollapse)
    ON_BN_CLICKED(DialogWorkHourCataloque::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

DialogWorkHourCataloque::DialogWorkHourCataloque(FloatingDialogServerBase* server,
                                                 const FloatingDialogRequest& request)
    : CDialog(Registered(), nullptr), FloatingDialog(server), profiles_(this, this), total_(1),
      days_(this, this, this)
{
    AddEntry(new TypedOnEventEntry<DialogWorkHourCataloque, ExpandWorkHourCataloqueEvent>(
        this, &DialogWorkHourCataloque::OnExpandEvent));
    // Create runs OnInitDialog, which fills the list and collapses the window, so placing and
    // showing come after it. When it fails, the object exists without a window.
    if (!Create(nullptr)) return;
    if (request.Side() != 0) PlaceBeside(request);
    ShowWindow(SW_SHOW);
}

DialogWorkHourCataloque::~DialogWorkHourCataloque()
{
    // The list can be cleared only while its window exists; the rows are released in either case.
    if (profiles_.GetSafeHwnd()) profiles_.Clear();
    EmptyDays();
}

void DialogWorkHourCataloque::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, WorkHourProfileListBox::ControlId, profiles_);
    DDX_Control(exchange, FromId, from_);
    DDX_Control(exchange, ToId, to_);
    DDX_Control(exchange, BreakId, break_);
    DDX_Control(exchange, DayHoursId, dayHours_);
    DDX_Control(exchange, TotalId, total_);
    DDX_Control(exchange, WorkHourListBox::ControlId, days_);
    // Assumed valid until a check throws. UpdateData ends the exception itself, so valid_ is how
    // OnSubmit learns that a field was refused.
    valid_ = 1;
    try {
        DDX_Text(exchange, TitleId, title_);
        DDV_TextLength(exchange, TitleId, title_, 1, 50);
        DDX_Time(exchange, FromId, fromValue_);
        if (!liveExchange_) DDV_Time(exchange, FromId, fromValue_);
        DDX_Time(exchange, ToId, toValue_);
        if (!liveExchange_) DDV_Time(exchange, ToId, toValue_);
        DDX_Time(exchange, BreakId, breakValue_);
        if (!liveExchange_) DDV_Time(exchange, BreakId, breakValue_);
    } catch (...) {
        valid_ = 0;
        throw;
    }
    DDX_Check(exchange, OffId, off_);
}

BOOL DialogWorkHourCataloque::OnInitDialog()
{
    // The base class writes the initial values to the controls. Without the flag, the resulting
    // change notifications would mark an untouched dialog as modified.
    showing_ = 1;
    CDialog::OnInitDialog();
    showing_ = 0;
    for (const auto& entry : *WorkHourProfileList)
        profiles_.AddObject(entry.second.get());
    UpdateControls();
    // Measured while the window still has the template's full layout, before the first Collapse
    // folds it.
    fold_.Measure(*this, EditorLineId);
    Collapse();
    return TRUE;
}

void DialogWorkHourCataloque::ActivateDialog(const FloatingDialogRequest& request)
{
    if (request.values[4] != 0) PlaceBeside(request);
}

void DialogWorkHourCataloque::CloseDialog()
{
    OnCancel();
}

// The window is modeless, so it is destroyed here instead of being ended by the base class.
// Unsubmitted edits are dropped without a question, and the rows go while the list box still
// exists.
void DialogWorkHourCataloque::OnCancel()
{
    EmptyDays();
    DestroyWindow();
}

void DialogWorkHourCataloque::OnOK()
{
    // Enter goes to the default button, Submit.
}

// The window is gone by now and the object frees itself, so it must have been created with new.
// Detaching comes first because no member may be touched after the delete.
void DialogWorkHourCataloque::PostNcDestroy()
{
    DetachFromServer();
    delete this;
}

void DialogWorkHourCataloque::OnExpandEvent(ExpandWorkHourCataloqueEvent*)
{
    Expand();
}

void DialogWorkHourCataloque::PlaceBeside(const FloatingDialogRequest& request)
{
    Collapse();
    PlaceBesideAnchor(*this, request);
}

void DialogWorkHourCataloque::Expand()
{
    // The enabled state of the editor fields depends on the fold, so it is worked out again once
    // the fold reports success.
    if (fold_.Unfold(*this)) UpdateControls();
}

void DialogWorkHourCataloque::Collapse()
{
    if (fold_.Fold(*this)) UpdateControls();
}

void DialogWorkHourCataloque::OnCollapse()
{
    Collapse();
}

void DialogWorkHourCataloque::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(fold_.IsExpanded() ? 160 : 159, HELP_CONTEXTPOPUP);
}

void DialogWorkHourCataloque::ShowFields()
{
    // showing_ is a plain flag, not a counter: it is 0 on return even if the caller had set it.
    // Code that needs it set for longer must not call this in between.
    showing_ = 1;
    UpdateData(FALSE);
    showing_ = 0;
}

bool DialogWorkHourCataloque::PullFields()
{
    // A time is often incomplete while it is being typed. The flag skips the time checks for this
    // one exchange; OnSubmit exchanges without it and so applies them.
    liveExchange_ = 1;
    const bool read = UpdateData(TRUE) != FALSE;
    liveExchange_ = 0;
    return read;
}

// Works out every state from the selection, the fold and modified_, so callers change those first
// and call this last.
void DialogWorkHourCataloque::UpdateControls()
{
    auto enable = [this](int id, bool on) {
        if (HWND control = GetDlgItem(id)) ::EnableWindow(control, on ? TRUE : FALSE);
    };
    const bool selected = profiles_.GetSafeHwnd() && profiles_.GetSelected() != nullptr;
    const bool daySelected = days_.GetSafeHwnd() && days_.GetSelected() != nullptr;
    enable(EditId, selected);
    enable(DeleteId, selected);
    enable(TitleId, fold_.IsExpanded() && current_);
    for (int id : {FromId, ToId, BreakId, OffId})
        enable(id, fold_.IsExpanded() && daySelected);
    enable(SubmitId, modified_ != 0);
    enable(ResetId, modified_ != 0);
    enable(CollapseId, fold_.IsExpanded() != 0);
}

// Sums the buffers, not the profile, so the total includes edits not yet submitted. Five days of
// 450 net minutes and two of 0 give 2250.
int DialogWorkHourCataloque::WeekTotal() const
{
    int total = 0;
    for (const auto& row : rows_)
        total += row->GetBuffer().NetMinutes();
    return total;
}

void DialogWorkHourCataloque::ShowHours()
{
    WorkHourHandle* row = days_.GetSelected();
    dayHours_.SetTime(Minutes(row ? row->GetBuffer().NetMinutes() : 0));
    total_.SetTime(Minutes(WeekTotal()));
}

// Compares addresses, not ids or titles. A new profile enters the list only after it has been
// stored, so this tells an update from an insert and keeps OnDelete away from an unsubmitted
// profile.
bool DialogWorkHourCataloque::IsListed(const WorkHourProfile* profile)
{
    if (!profile) return false;
    for (int i = 0; i < profiles_.GetRowCount(); ++i)
        if (profiles_.At(i) == profile) return true;
    return false;
}

void DialogWorkHourCataloque::EmptyDays()
{
    // The list box holds plain pointers to the rows, so it must let go of them before they are
    // destroyed.
    if (days_.GetSafeHwnd()) days_.Empty();
    rows_.clear();
}

// May free the profile that current_ and the rows point into. Callers go on to Load, which
// replaces the rows before anything can write back or reload through them.
void DialogWorkHourCataloque::DiscardEdit()
{
    unsubmitted_.reset();
    current_ = nullptr;
    modified_ = 0;
}

// Rebuilds the editor for a profile, or blanks it for null. The handles keep pointers into the
// profile's days, so the profile must outlive them or EmptyDays must run first.
void DialogWorkHourCataloque::Load(WorkHourProfile* profile)
{
    EmptyDays();
    title_ = profile ? profile->GetTitle() : "";
    if (profile) {
        for (int d = 0; d < WorkHourProfile::DaysPerWeek; ++d) {
            rows_.push_back(
                std::make_unique<WorkHourHandle>(&profile->GetDays()[static_cast<std::size_t>(d)], d));
            days_.AddObject(rows_.back().get());
        }
        days_.SelectAt(0);
    }
    ShowFields();
    UpdateControls();
    if (profile) {
        // Shows the first day and moves the focus to From; the next line then moves it on to the
        // title, where editing starts.
        OnDaySelected();
        if (HWND titleEdit = GetDlgItem(TitleId)) GotoDlgCtrl(titleEdit);
    } else {
        fromValue_ = toValue_ = breakValue_ = TimeSpan();
        off_ = 0;
        ShowFields();
        ShowHours();
    }
}

void DialogWorkHourCataloque::OnProfileSelected()
{
    // Choosing another profile drops pending edits, including a new profile that was never
    // submitted.
    DiscardEdit();
    current_ = profiles_.GetSelected();
    Load(current_);
}

void DialogWorkHourCataloque::OnEdit()
{
    Expand();
    current_ = profiles_.GetSelected();
    Load(current_);
}

void DialogWorkHourCataloque::OnNew()
{
    // Expanded first, because Load puts the focus in the title, which is enabled only in the
    // expanded window.
    Expand();
    DiscardEdit();
    profiles_.ClearSelection();
    // Owned here until OnSubmit has stored it and hands it to WorkHourProfileList.
    unsubmitted_ = std::make_unique<WorkHourProfile>(0, 0, "", 0);
    current_ = unsubmitted_.get();
    Load(current_);
}

void DialogWorkHourCataloque::OnDaySelected()
{
    if (showing_) return;
    if (WorkHourHandle* row = days_.GetSelected()) {
        const WorkHourDay& day = row->GetBuffer();
        fromValue_ = day.From();
        toValue_ = day.To();
        breakValue_ = day.breaks;
        off_ = day.off;
    }
    // This writes the title too. Typed text survives a change of day because OnTitleChanged has
    // already read it into title_.
    ShowFields();
    ShowHours();
    UpdateControls();
    if (HWND field = GetDlgItem(FromId)) GotoDlgCtrl(field);
}

void DialogWorkHourCataloque::DayChanged()
{
    OnDaySelected();
}

void DialogWorkHourCataloque::OffToggled(WorkHourHandle* row)
{
    // The box can be clicked in a row that is not selected, so that row is selected before the
    // fields are refreshed from it.
    days_.Select(row);
    OnDaySelected();
    modified_ = 1;
    UpdateControls();
}

// Shared by the three time fields and the Off box. Each change goes straight to the selected row's
// buffer, so the list and the hours follow the typing while the profile stays as stored.
void DialogWorkHourCataloque::OnDayFieldChanged()
{
    if (showing_) return;
    PullFields();
    if (WorkHourHandle* row = days_.GetSelected()) {
        WorkHourDay& day = row->GetBuffer();
        day.period = Range<TimeSpan>(fromValue_, toValue_);
        day.breaks = breakValue_;
        day.off = off_;
        days_.InvalidateBox();
    }
    ShowHours();
    modified_ = 1;
    UpdateControls();
}

void DialogWorkHourCataloque::OnTitleChanged()
{
    if (showing_) return;
    PullFields();
    modified_ = 1;
    UpdateControls();
}

// Returns the first offending row in weekday order and sets the message only then. Days off are
// skipped, whatever their times. From 22:00 to 06:00 is refused, so a day cannot run past
// midnight. A break may equal the day's length: 8:00 to 8:30 accepts 30 minutes and refuses 31.
WorkHourHandle* DialogWorkHourCataloque::FindImpossibleDay(std::string* message)
{
    for (const auto& row : rows_) {
        const WorkHourDay& day = row->GetBuffer();
        if (day.off) continue;
        const char* name = EnglishWeekdays::Name(row->GetWeekday());
        if (day.To() < day.From()) {
            *message = std::string(name) + " ends before it starts.";
            return row.get();
        }
        if (day.breaks.GetMinutes() > day.To().GetMinutes() - day.From().GetMinutes()) {
            *message = std::string("The break of ") + name + " is longer than the day.";
            return row.get();
        }
    }
    return nullptr;
}

bool DialogWorkHourCataloque::Store(WorkHourProfile& profile, bool listed)
{
    // Opened before the write so that it covers it. Success needs both a zero code and no failure
    // recorded in the scope.
    StorageFailureScope failure;
    const int code = listed ? UpdateWorkHourProfile(profile) : InsertWorkHourProfile(profile);
    if (code == 0 && !failure.Failed()) return true;
    ReportWriteFailure(failure);
    return false;
}

void DialogWorkHourCataloque::OnSubmit()
{
    if (!current_) return;
    CWaitCursor wait;
    UpdateData(TRUE);
    if (!valid_) return;
    // What the fields show is what the selected day stores.
    if (WorkHourHandle* selected = days_.GetSelected()) {
        WorkHourDay& day = selected->GetBuffer();
        day.period = Range<TimeSpan>(fromValue_, toValue_);
        day.breaks = breakValue_;
        day.off = off_;
    }
    std::string refusal;
    // Checked before the profile is touched, so a refusal has nothing to undo; the offending day
    // is selected and shown instead.
    if (WorkHourHandle* impossible = FindImpossibleDay(&refusal)) {
        AfxMessageBox(refusal.c_str(), MB_ICONEXCLAMATION, 0);
        days_.Select(impossible);
        OnDaySelected();
        return;
    }
    WorkHourProfile& profile = *current_;
    // Must be taken before the title, days and sequence change below.
    const ProfileValues before(profile);
    profile.SetTitle(title_.c_str());
    for (const auto& row : rows_)
        row->WriteBack();
    const bool listed = IsListed(&profile);
    if (!listed) {
        // A new profile goes last: one above the highest sequence in use. With 1, 2 and 5 it gets
        // 6, and in an empty catalogue 1.
        int sequence = 0;
        for (const auto& entry : *WorkHourProfileList)
            sequence = std::max(sequence, entry.second->GetSequence());
        profile.SetSequence(sequence + 1);
    }
    if (!Store(profile, listed)) {
        // Only the profile goes back. The buffers and modified_ keep the edits, so the user can
        // submit again.
        before.Restore(profile);
        return;
    }
    if (!listed) {
        // The key is built after storing, from the profile's final sequence and id. Ownership
        // passes to the catalogue, while current_ and the reference still point to the same
        // object.
        WorkHourProfileList->Insert(Row<WorkHourProfile>(profile.GetSequence(), profile.GetId()),
                                    unsubmitted_.release());
        profiles_.AddObject(&profile);
        showing_ = 1;
        profiles_.Select(&profile);
        showing_ = 0;
    }
    profiles_.InvalidateBox();
    modified_ = 0;
    UpdateControls();
}

// Refills the buffers from the profile, which holds the values last stored, or the blank ones of a
// new profile. modified_ is cleared before the last UpdateControls, which then disables Submit and
// Reset.
void DialogWorkHourCataloque::OnReset()
{
    if (!current_) return;
    title_ = current_->GetTitle();
    for (const auto& row : rows_)
        row->Reload();
    days_.InvalidateBox();
    if (!rows_.empty()) days_.SelectAt(0);
    OnDaySelected();
    modified_ = 0;
    UpdateControls();
    if (HWND titleEdit = GetDlgItem(TitleId)) GotoDlgCtrl(titleEdit);
}

void DialogWorkHourCataloque::OnDelete()
{
    WorkHourProfile* profile = current_;
    if (!profile || !IsListed(profile)) return;
    // The use count is looked at first; the second check runs only when that count is zero.
    if (profile->GetUseCount() != 0 || !IsWorkHourProfileUnused(*profile)) {
        const std::string message = std::string(profile->GetTitle()) + " is in use.";
        AfxMessageBox(message.c_str(), MB_ICONEXCLAMATION | MB_OK, 0);
        return;
    }
    CWaitCursor wait;
    StorageFailureScope failure;
    // Storage goes first: if it refuses, the lists and the editor are still intact.
    if (DeleteWorkHourProfile(*profile) != 0 || failure.Failed()) {
        ReportWriteFailure(failure);
        return;
    }
    // Copied while the profile still exists. The day rows and the list box then drop their
    // pointers before the catalogue, which owns the profile, removes it.
    const Row<WorkHourProfile> key(profile->GetSequence(), profile->GetId());
    EmptyDays();
    showing_ = 1;
    profiles_.Remove(profile);
    showing_ = 0;
    WorkHourProfileList->Remove(key);
    // Continues with whatever the list has selected after the removal; with no selection, Load
    // blanks the editor.
    current_ = profiles_.GetSelected();
    modified_ = 0;
    Load(current_);
}
