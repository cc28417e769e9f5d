/*
 * Shows an employee's work-hour profile with its name and weekly total, and stores the choice back
 * into the employee. The list box holds the profile being edited; SetEmployee loads it, drops and
 * "Reset" change it, and Store copies it to the employee. Changes pass through ProfileChanged,
 * which refreshes the fields and reports unsaved changes. Store notes whether the employee got
 * another profile, and Stored announces that once the write has succeeded.
 */
#include "catalogues/employees/EmployeeSchedulePage.h"

#include "app/CatalogueEvents.h"
#include "app/settings/Options.h"
#include "catalogues/employees/EmployeeCompetences.h"
#include "catalogues/employees/EmployeeDirtyEvent.h"
#include "catalogues/employees/EmployeeWorkHourProfileOnDroppedAction.h"
#include "catalogues/employees/ScheduleWarningMessage.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/WorkHourProfile.h"
#include "core/events/DefaultWorkHourProfileEvent.h"
#include "core/events/EventBus.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

namespace
{
using P = EmployeeSchedulePage;
using L = EmployeeWorkHourListBox;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD header = WS_VISIBLE | SS_RIGHT;

const DialogTemplate schedule{
    WS_POPUP | WS_CAPTION,
    "Schedule",
    0,
    0,
    199,
    198,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Schedule", WS_VISIBLE | SS_LEFT, 7, 7, 40, 8},
     {P::NameId, "EDIT", "", WS_VISIBLE | WS_BORDER | WS_DISABLED | ES_AUTOHSCROLL, 50, 5, 88, 12},
     {P::OpenId, "BUTTON", "Open...", tab | WS_GROUP, 143, 4, 50, 14},
     {L::WeekdayHeaderId, "STATIC", "", SS_LEFT, 9, 24, 50, 8},
     {L::FromHeaderId, "STATIC", "From", header, 60, 24, 30, 8},
     {L::ToHeaderId, "STATIC", "To", header, 92, 24, 30, 8},
     {L::BreakHeaderId, "STATIC", "Break", header, 124, 24, 30, 8},
     {L::HoursHeaderId, "STATIC", "Hours", header, 156, 24, 30, 8},
     {P::ListId, "LISTBOX", "", tab | WS_BORDER | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
      7, 34, 186, 92},
     {-1, "STATIC", "Total", WS_VISIBLE | SS_RIGHT, 100, 132, 40, 8},
     {P::TotalId, "EDIT", "", WS_VISIBLE | WS_BORDER | WS_DISABLED, 143, 130, 50, 12},
     {P::ResetId, "BUTTON", "Reset", tab, 143, 148, 50, 14},
     {-1, "STATIC", "Open the schedule catalogue and drag a schedule onto the list.", WS_VISIBLE | SS_LEFT, 7,
      170, 186, 18}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(P::TemplateId), schedule);
}
} // namespace

void EmployeeWorkHourProfileOnDroppedAction::Dropped()
{
    page_->ProfileChanged();
}

// clang-format off
BEGIN_MESSAGE_MAP(EmployeeSchedulePage, CPropertyPage)
    ON_BN_CLICKED(EmployeeSchedulePage::ResetId, OnReset)
    ON_BN_CLICKED(EmployeeSchedulePage::OpenId, OnOpenCatalogue)
END_MESSAGE_MAP()
// clang-format on

EmployeeSchedulePage::EmployeeSchedulePage()
    : CPropertyPage(Registered(), CaptionId),
      list_(this, std::make_unique<EmployeeWorkHourProfileOnDroppedAction>(this)), total_(1)
{
}

EmployeeSchedulePage::~EmployeeSchedulePage() = default;

void EmployeeSchedulePage::DoDataExchange(CDataExchange* exchange)
{
    CPropertyPage::DoDataExchange(exchange);
    DDX_Control(exchange, ListId, list_);
    DDX_Control(exchange, TotalId, total_);
}

BOOL EmployeeSchedulePage::OnInitDialog()
{
    const BOOL result = CPropertyPage::OnInitDialog();
    // Needs the list's window, which the data exchange in the base call has just attached.
    list_.RegisterDropTarget();
    // Set before ShowProfile, which returns at once while this is 0.
    initialised_ = 1;
    // SetEmployee may have run before the window existed; the list then kept the profile without
    // rows, and they are made here.
    list_.Fill();
    ShowProfile();
    return result;
}

void EmployeeSchedulePage::SetEmployee(Person* person)
{
    employee_ = person;
    // A change noted for the previous employee must not be announced for this one.
    changed_ = 0;
    // Cleared first, so an employee without a profile does not show the previous one's.
    list_.Clear();
    if (person && person->GetWorkHourProfile()) list_.SetProfile(person->GetWorkHourProfile());
    if (initialised_) ShowProfile();
}

// The name, the total and "Reset" of the profile shown.
void EmployeeSchedulePage::ShowProfile()
{
    if (!initialised_) return;
    ::SetWindowText(GetDlgItem(NameId), list_.GetName());
    const WorkHourProfile* profile = list_.GetProfile();
    // The whole week is passed as minutes: five days of 450 minutes give 2250, and no profile
    // gives 0.
    total_.SetTime(TimeSpan(0, 0, profile ? profile->WeekTotalMinutes() : 0, 0));
    ::EnableWindow(GetDlgItem(ResetId), profile != nullptr);
}

void EmployeeSchedulePage::ProfileChanged()
{
    ShowProfile();
    PublishEvent(new EmployeeDirtyEvent);
}

void EmployeeSchedulePage::OnReset()
{
    // Empties the list alone; the employee object keeps its profile until Store.
    list_.Clear();
    ProfileChanged();
}

void EmployeeSchedulePage::OnOpenCatalogue()
{
    // The window's screen rectangle goes into the request, as the place to open the catalogue
    // beside.
    RECT own{};
    GetWindowRect(&own);
    PublishEvent(new ActivateWorkHourCataloqueEvent(
        FloatingDialogRequest(static_cast<int>(own.left), static_cast<int>(own.top),
                              static_cast<int>(own.right), static_cast<int>(own.bottom), 2, 20)));
}

int EmployeeSchedulePage::Store()
{
    // Without an employee there is nothing to store, which counts as success.
    if (!employee_) return 1;
    WorkHourProfile* shown = list_.GetProfile();
    // A missing profile is allowed, but the user is asked to confirm it if the option is on; an
    // answer other than OK stops the write.
    if (!shown && GetOptions().GetShowEmployeeScheduleWarning()) {
        // Store also runs when the tab was never opened; the page then has no window to be the
        // message's parent.
        ScheduleWarningMessage warning(GetSafeHwnd() ? this : nullptr);
        if (warning.DoModal() != IDOK) return 0;
    }
    // Compared before SetProfileOf, after which the two would be equal. Taking the profile away
    // leaves the flag at 0, so Stored announces nothing for it.
    changed_ = shown && shown != employee_->GetWorkHourProfile();
    SetProfileOf(*employee_, shown);
    return 1;
}

// Duties follow a new profile only once the database holds it.
void EmployeeSchedulePage::Stored()
{
    if (changed_ && employee_) PublishEvent(new DefaultWorkHourProfileEvent(employee_));
    // Cleared after the announcement, so a later write without a new profile does not repeat it.
    changed_ = 0;
}
