/*
 * Lets the user add, change and delete vacancies of employees and carries the changes out together
 * at OK. The constructor makes a handle for each stored vacancy; the list box shows those of the
 * selected employee, by bare pointers to handles that handles_ owns. Picked dates go straight into
 * the selected handle's record, and OnOK passes handles_ to ApplyVacancyChanges once no period is
 * reversed. A period ends on the day after its last day, while the fields and the list show the
 * last day itself.
 */
#include "catalogues/employees/VacanciesDialog.h"

#include "catalogues/employees/PersonOrder.h"

#include "catalogues/employees/CreateVacanceHandle.h"
#include "catalogues/employees/EditVacanceHandle.h"
#include "controls/ObjectListBoxColumn.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/TheList.h"
#include "core/catalogues/Vacance.h"
#include "core/time/DateTexts.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <sstream>
#include <vector>

namespace
{
using D = VacanciesDialog;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD text = WS_VISIBLE | SS_LEFT;
constexpr DWORD date = tab | BS_OWNERDRAW;
constexpr DWORD line = WS_VISIBLE | SS_ETCHEDHORZ;
const DialogTemplate vacancies{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    "Register vacancies",
    0,
    0,
    257,
    212,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Resource", text, 6, 12, 60, 8},
     {D::EmployeeId, "COMBOBOX", "", tab | WS_VSCROLL | CBS_DROPDOWNLIST | WS_GROUP, 6, 24, 243, 132},
     {-1, "STATIC", "", line, 6, 44, 245, 1},
     {-1, "STATIC", "From", text, 6, 51, 40, 8},
     {-1, "STATIC", "To", text, 100, 51, 40, 8},
     {D::FromId, "BUTTON", "", date | WS_GROUP, 6, 61, 88, 14},
     {D::ToId, "BUTTON", "", date, 100, 61, 88, 14},
     {D::ListId, "LISTBOX", "",
      tab | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 6, 78, 198,
      97},
     {D::NewId, "BUTTON", "&New", tab, 208, 78, 43, 14},
     {D::DeleteId, "BUTTON", "&Delete", tab, 208, 95, 43, 14},
     {-1, "STATIC", "", line, 6, 182, 245, 1},
     {IDOK, "BUTTON", "OK", tab | BS_DEFPUSHBUTTON | WS_GROUP, 93, 191, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 147, 191, 50, 14},
     {D::HelpId, "BUTTON", "Help", tab, 201, 191, 50, 14},
     {1019, "STATIC", "Static", SS_LEFT, 6, 2, 20, 8},
     {1018, "STATIC", "Name", SS_LEFT, 30, 2, 20, 8}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(D::TemplateId), vacancies);
}

// Turns a last day into the end of a period, and DayBefore turns it back for display. A vacancy on
// 5 May alone is held as 5 May to 6 May and shown as 5 May to 5 May.
Time DayAfter(const Time& day)
{
    Time next = day;
    return next.AddDays(1);
}

Time DayBefore(const Time& day)
{
    Time previous = day;
    return previous.SubtractDays(1);
}

void WriteDate(const Time& day, char* buffer, int size)
{
    std::ostringstream out;
    WriteShortDate(out, day);
    std::snprintf(buffer, static_cast<size_t>(size), "%s", out.str().c_str());
}

void WriteFrom(VacanceHandle* handle, char* buffer, int size)
{
    WriteDate(handle->GetVacance().GetPeriod().From(), buffer, size);
}

void WriteLastDay(VacanceHandle* handle, char* buffer, int size)
{
    WriteDate(DayBefore(handle->GetVacance().GetPeriod().To()), buffer, size);
}

// Every employee, hidden ones too, in the employee catalogue's order of names: equal names come
// in the reverse of catalogue order.
std::vector<Person*> EmployeesByName()
{
    std::vector<Person*> sorted;
    for (const auto& entry : *PersonList)
        sorted.push_back(entry.second.get());
    SortByInsertion(sorted, ComparePersonName());
    return sorted;
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(VacanciesDialog, CDialog)
    ON_CBN_SELCHANGE(VacanciesDialog::EmployeeId, OnEmployeeChanged)
    ON_LBN_SELCHANGE(VacanciesDialog::ListId, OnVacancyChanged)
    ON_COMMAND(VacanciesDialog::NewId, OnNew)
    ON_COMMAND(VacanciesDialog::DeleteId, OnDelete)
    ON_COMMAND(VacanciesDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

VacanciesDialog::VacanciesDialog(CWnd* parent)
    : CDialog(Registered(), parent), employees_(this, EmployeeId), list_(this, ListId), fromField_(this),
      toField_(this), from_(Time::Today()), to_(DayAfter(Time::Today()))
{
    // Every employee's stored vacancies, in id order, so that changes survive switching employees.
    for (const auto& entry : *PersonList) {
        Person& employee = *entry.second;
        // Asking for the list creates it, so an employee without vacancies gets an empty one too.
        VacanceHandleList& list = EntriesOf(employee);
        for (const auto& [id, vacancy] : employee.GetVacancies())
            list.push_back(
                std::make_unique<VacanceHandle>(std::make_unique<EditVacanceHandle>(employee, *vacancy)));
    }
    constexpr UINT format = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;
    // The columns are given the ids of the two date buttons above the list.
    list_.AppendColumn(
        new ObjectListBoxColumn<VacanceHandle>(FromId, Representation<VacanceHandle>(&WriteFrom), format));
    list_.AppendColumn(
        new ObjectListBoxColumn<VacanceHandle>(ToId, Representation<VacanceHandle>(&WriteLastDay), format));
}

// Finds the employee's list by address or appends an empty one, so the caller gets a list to use
// either way.
VacanceHandleList& VacanciesDialog::EntriesOf(Person& employee)
{
    for (auto& [held, list] : handles_)
        if (held == &employee) return list;
    return handles_.emplace_back(&employee, VacanceHandleList{}).second;
}

void VacanciesDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    employees_.Attach(exchange);
    DDX_Control(exchange, ListId, list_);
    DDX_Control(exchange, FromId, fromField_);
    DDX_Control(exchange, ToId, toField_);
    // Only a selected vacancy has dates to read back.
    if (exchange->m_bSaveAndValidate && list_.GetSelected()) {
        if (fromField_.IsSet()) fromField_.GetTime(from_);
        if (toField_.IsSet()) toField_.GetTime(to_);
    }
}

BOOL VacanciesDialog::OnInitDialog()
{
    // The base class runs the first data exchange, which connects the combo box, list and date
    // fields, so it comes before they are filled.
    CDialog::OnInitDialog();
    employees_.Box().SendMessage(WM_SETREDRAW, FALSE);
    for (Person* employee : EmployeesByName())
        employees_.Add(employee);
    employees_.Box().SendMessage(WM_SETREDRAW, TRUE);
    if (employees_.GetCount() > 0) employees_.SelectAt(0);
    // Selecting by code sends no CBN_SELCHANGE, so the handler is called by hand. OK is then
    // turned off until a date pick, New or Delete turns it on.
    OnEmployeeChanged();
    ::EnableWindow(GetDlgItem(IDOK), FALSE);
    RefreshButtons();
    return TRUE;
}

void VacanciesDialog::RefreshButtons()
{
    const BOOL selected = list_.GetSelected() != nullptr;
    ::EnableWindow(GetDlgItem(DeleteId), selected);
    ::EnableWindow(GetDlgItem(FromId), selected);
    ::EnableWindow(GetDlgItem(ToId), selected);
}

void VacanciesDialog::OnEmployeeChanged()
{
    list_.RemoveAll(0);
    if (Person* employee = employees_.GetSelected()) {
        // Removed vacancies get no row but stay in handles_, where OK still finds them.
        for (const auto& handle : EntriesOf(*employee))
            if (!handle->IsRemoved()) list_.AddObject(handle.get());
        // With no row to show, the fields display today while from_ and to_ stay as they were;
        // RefreshButtons then disables the fields.
        if (list_.GetRowCount() == 0) {
            fromField_.SetTime(Time::Today());
            toField_.SetTime(Time::Today());
        } else {
            list_.SelectAt(0);
            OnVacancyChanged();
        }
    }
    RefreshButtons();
}

void VacanciesDialog::OnVacancyChanged()
{
    if (VacanceHandle* handle = list_.GetSelected()) {
        from_ = handle->GetVacance().GetPeriod().From();
        to_ = DayBefore(handle->GetVacance().GetPeriod().To());
        ShowDates();
    }
    // With 0 the next pick in the from field carries the to field along. OnDateChanged sets 1
    // after a pick in either field, so this happens at most once per selection.
    toFollows_ = 0;
    RefreshButtons();
}

void VacanciesDialog::ShowDates()
{
    fromField_.SetTime(from_);
    toField_.SetTime(to_);
}

// Puts a picked date into the selected vacancy. With 3 to 5 June selected, a first pick of 10 June
// as from date moves the to field as well and gives 10 to 10 June. A second pick of 8 June leaves
// the to field alone and gives 8 to 10 June, held as 8 to 11 June.
void VacanciesDialog::OnDateChanged(CYMDSelector* field)
{
    if (field == &fromField_ && !toFollows_) {
        Time picked;
        toField_.SetTime(fromField_.GetTime(picked));
    }
    toFollows_ = 1;
    VacanceHandle* handle = list_.GetSelected();
    if (!handle) return;
    // A cleared field has no date to give, so the earlier day stays in use.
    if (fromField_.IsSet()) fromField_.GetTime(from_);
    if (toField_.IsSet()) toField_.GetTime(to_);
    // A last day before the first is accepted here and caught by FindReversedPeriod at OK.
    handle->GetVacance().SetPeriod(Range<Time>(from_, DayAfter(to_)));
    list_.InvalidateBox();
    ::EnableWindow(GetDlgItem(IDOK), TRUE);
}

void VacanciesDialog::OnNew()
{
    Person* employee = employees_.GetSelected();
    if (!employee) return;
    // A new vacancy has id 0 and covers today alone, which makes tomorrow the end of its period.
    auto record = std::make_unique<Vacance>(0, Range<Time>(Time::Today(), DayAfter(Time::Today())));
    auto handle =
        std::make_unique<VacanceHandle>(std::make_unique<CreateVacanceHandle>(*employee, std::move(record)));
    // Taken before the move, which leaves handle null; the list needs the bare pointer.
    VacanceHandle* added = handle.get();
    EntriesOf(*employee).push_back(std::move(handle));
    list_.AddObject(added);
    list_.Select(added);
    // Called by hand after selecting by code, to load the new dates and let the to field follow
    // the first pick again.
    OnVacancyChanged();
    ::EnableWindow(GetDlgItem(IDOK), TRUE);
    GotoDlgCtrl(fromField_.GetSafeHwnd());
}

void VacanciesDialog::OnDelete()
{
    VacanceHandle* handle = list_.GetSelected();
    if (!handle) return;
    fromField_.ClearDate();
    toField_.ClearDate();
    list_.Remove(handle);
    // Only the row is gone: the marked handle stays in handles_ so that the removal can be carried
    // out at OK.
    handle->MarkRemoved();
    // The row selected in its place brings its own dates, so a later pick changes that vacancy
    // only by what the user picked.
    if (list_.GetSelected()) OnVacancyChanged();
    ::EnableWindow(GetDlgItem(IDOK), TRUE);
    RefreshButtons();
}

VacanceHandle* VacanciesDialog::FindReversedPeriod(Person*& employee)
{
    // Searches the employees not on show too, since their edits are kept as well. The end is the
    // day after the last day, so an end equal to the start is already reversed: from 10 June with
    // last day 9 June ends on 10 June and is found, while last day 10 June ends on 11 June and
    // passes.
    for (auto& [held, list] : handles_)
        for (const auto& handle : list)
            if (!handle->IsRemoved() &&
                handle->GetVacance().GetPeriod().To() <= handle->GetVacance().GetPeriod().From()) {
                employee = held;
                return handle.get();
            }
    return nullptr;
}

void VacanciesDialog::OnOK()
{
    // A period that ends before it begins would be stored as it stands: show it instead.
    Person* employee = nullptr;
    if (VacanceHandle* reversed = FindReversedPeriod(employee)) {
        employees_.Select(employee);
        // This selects the employee's first row, so the reversed vacancy is selected after it and
        // its dates are loaded last.
        OnEmployeeChanged();
        list_.Select(reversed);
        OnVacancyChanged();
        AfxMessageBox("The last day of a vacancy cannot be before its first day.", MB_OK | MB_ICONEXCLAMATION,
                      0);
        // Leaving without CDialog::OnOK keeps the dialog open with the edits in place and nothing
        // applied.
        return;
    }
    {
        // The inner block ends the wait cursor before the dialog closes.
        CWaitCursor wait;
        ApplyVacancyChanges(handles_);
    }
    CDialog::OnOK();
}

void VacanciesDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(154, HELP_CONTEXTPOPUP);
}
