/*
 * Runs the employee catalogue window: it makes one handler per listed employee, shows the handlers
 * in the list box and leaves New and Edit to the employee editor. The list box holds bare pointers
 * to handlers that handlers_ owns, so RebuildRows and Delete take rows out before they free
 * handlers. While creating_ is 1 the window also owns an employee that is not listed yet. The
 * editor's closing event, WM_DESTROY or the destructor settles it, whichever comes first, and a
 * later call finds creating_ at 0 and does nothing.
 */
#include "catalogues/employees/PersonDialog.h"

#include "app/WindowCloseDownEvent.h"
#include "catalogues/CataloguePlacement.h"
#include "catalogues/HideCatalogueEntry.h"
#include "catalogues/SettleNewEntry.h"
#include "catalogues/employees/DialogEmployeeClosed.h"
#include "catalogues/employees/DialogEmployeeHandler.h"
#include "catalogues/employees/ModeLessDialogEmployee.h"
#include "catalogues/employees/PersonOrder.h"
#include "catalogues/employees/PersonSelectedEvent.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Person.h"
#include "core/events/EventBus.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/Resource.h"
#include "db/catalogues/PersonStore.h"
#include "db/framework/StorageFailure.h"
#include "dialogs/ReportWriteFailure.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"

#include <string>

namespace
{
using D = PersonDialog;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;

// The column headers are buttons without WS_TABSTOP: a click on them sorts, but the Tab key passes
// them by.
const DialogTemplate catalogue{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Employee Catalogue",
    0,
    0,
    282,
    237,
    "MS Sans Serif",
    8,
    {{PersonListBox::MarkHeaderId, "STATIC", "", WS_DISABLED, 5, 0, 13, 10},
     {D::InitialsId, "BUTTON", "Initials", WS_VISIBLE, 20, 0, 33, 10},
     {D::CompetenceId, "BUTTON", "Comp...", WS_VISIBLE, 54, 0, 31, 10},
     {D::NameId, "BUTTON", "Name", WS_VISIBLE, 86, 0, 122, 10},
     {D::ListId, "LISTBOX", "",
      tab | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_GROUP, 5,
      10, 217, 222},
     {D::NewId, "BUTTON", "&New", tab | WS_GROUP, 227, 10, 50, 14},
     {D::EditId, "BUTTON", "&Edit", tab | BS_DEFPUSHBUTTON, 227, 27, 50, 14},
     {D::DeleteId, "BUTTON", "&Delete", tab, 227, 44, 50, 14},
     {IDCANCEL, "BUTTON", "&Close", tab | BS_DEFPUSHBUTTON, 227, 201, 50, 14},
     {D::HelpId, "BUTTON", "Help", tab, 227, 218, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(D::TemplateId), catalogue);
}

constexpr int HelpTopic = 68;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(PersonDialog, CDialog)
    ON_LBN_SELCHANGE(PersonDialog::ListId, OnSelectionChanged)
    ON_BN_CLICKED(PersonDialog::InitialsId, OnSortInitials)
    ON_BN_CLICKED(PersonDialog::CompetenceId, OnSortCompetence)
    ON_BN_CLICKED(PersonDialog::NameId, OnSortName)
    ON_BN_CLICKED(PersonDialog::NewId, New)
    ON_BN_CLICKED(PersonDialog::EditId, Edit)
    ON_BN_CLICKED(PersonDialog::DeleteId, Delete)
    ON_COMMAND(PersonDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

PersonDialog::PersonDialog() : CDialog(Registered(), nullptr), list_(this)
{
    // OnEditorClosed ignores the event unless a new employee is pending, so an editor closed after
    // a plain Edit changes nothing here.
    AddEntry(new TypedOnEventEntry<PersonDialog, DialogEmployeeClosed>(this, &PersonDialog::OnEditorClosed));
}

PersonDialog::~PersonDialog()
{
    SettleNewPerson();
}

BOOL PersonDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The list needs its window before RebuildRows can put rows in it, and UpdateButtons reads the
    // selection, so the order of these steps matters.
    list_.SubclassWindow(GetDlgItem(ListId));
    RebuildRows(true);
    UpdateButtons();
    return TRUE;
}

std::set<const Person*> PersonDialog::PlanEmployees()
{
    std::set<const Person*> employees;
    // Without an open plan the set stays empty; an employee with several resources is held once.
    if (ActualPlan* plan = GetActualPlan())
        for (const Resource* resource : plan->GetDutySchema().GetStructure())
            employees.insert(resource->GetPerson());
    return employees;
}

void PersonDialog::RebuildRows(bool withPlan)
{
    // The rows point at the handlers, so they go before clear() frees these.
    list_.RemoveAll(0);
    handlers_.clear();
    const std::set<const Person*> inPlan = withPlan ? PlanEmployees() : std::set<const Person*>();
    for (const auto& entry : *PersonList) {
        Person* person = entry.second.get();
        const int has = inPlan.count(person) ? 1 : 0;
        // A hidden employee gets a row only while the plan has it. With withPlan 0 the set is
        // empty, so hidden employees drop out and the other rows carry 0.
        if (has || !person->IsHidden()) handlers_.push_back(std::make_unique<PersonHandler>(person, has));
    }
    ShowHandlers();
}

void PersonDialog::ShowHandlers()
{
    list_.RemoveAll(0);
    // Redrawing is held back while the rows go in, then asked for once at the end.
    list_.SetRedrawFlag(0);
    for (const auto& handler : handlers_)
        list_.AddObject(handler.get());
    list_.SetRedrawFlag(1);
    list_.InvalidateBox();
}

void PersonDialog::Sort(const mygreater<PersonHandler>& greater)
{
    // Sorts the owning vector and fills the list from it again. The order is not kept up
    // afterwards: RebuildRows returns to id order, and a new employee goes to the end.
    SortByInsertion(handlers_, greater);
    ShowHandlers();
}

void PersonDialog::OnSortInitials()
{
    Sort(CompareInitials());
}

void PersonDialog::OnSortCompetence()
{
    Sort(CompareCompetencies());
}

void PersonDialog::OnSortName()
{
    Sort(CompareName());
}

void PersonDialog::UpdateButtons()
{
    // A pending new employee turns all five buttons off, Close included. Otherwise Edit needs a
    // selected row, and Delete needs one whose editing mark is 0 as well.
    const BOOL idle = creating_ == 0;
    const PersonHandler* selected = list_.GetSelected();
    ::EnableWindow(GetDlgItem(NewId), idle);
    ::EnableWindow(GetDlgItem(IDCANCEL), idle);
    ::EnableWindow(GetDlgItem(HelpId), idle);
    ::EnableWindow(GetDlgItem(EditId), idle && selected);
    ::EnableWindow(GetDlgItem(DeleteId), idle && selected && selected->GetEditing() == 0);
}

PersonHandler* PersonDialog::HandlerOf(const Person* person)
{
    for (const auto& handler : handlers_)
        if (handler->GetPerson() == person) return handler.get();
    return nullptr;
}

void PersonDialog::OnSelectionChanged()
{
    if (PersonHandler* selected = list_.GetSelected())
        PublishEvent(new PersonSelectedEvent(selected->GetPerson()));
    UpdateButtons();
}

void PersonDialog::New()
{
    // A second New would replace newPerson_ and delete the employee that the editor is showing.
    if (creating_) return;
    creating_ = 1;
    UpdateButtons();
    // The employee starts with id 0, and the window keeps owning it while the editor works through
    // the bare pointer.
    newPerson_ = std::make_unique<Person>(0, "NN", "NN", 0);
    EditNewEmployee(newPerson_.get(), this, RequestBeside(*this, 2, 10));
}

void PersonDialog::OnEditorClosed(DialogEmployeeClosed*)
{
    if (!creating_) return;
    SettleNewPerson();
    // creating_ is 0 again and a new row may be selected, so both inputs of the button states have
    // changed.
    UpdateButtons();
}

void PersonDialog::SettleNewPerson()
{
    if (!creating_) return;
    // Cleared before the work starts, so that a nested or later call returns at once and the
    // employee is settled a single time.
    creating_ = 0;
    // Stored by OK; the editor may have been turned to another row since, so the saved flag of its
    // closing need not be about the new employee: its id tells.
    Person* person = SettleNewEntry(newPerson_, PersonList);
    // Null means that the employee was not kept. Without a window, as in the destructor, there is
    // no list to take a row.
    if (!person || !GetSafeHwnd()) return;
    handlers_.push_back(std::make_unique<PersonHandler>(person, PlanEmployees().count(person) ? 1 : 0));
    list_.AddObject(handlers_.back().get());
    list_.Select(handlers_.back().get());
}

void PersonDialog::Edit()
{
    PersonHandler* selected = list_.GetSelected();
    if (!selected) return;
    EditEmployee(selected->GetPerson(), this, RequestBeside(*this, 2, 10));
}

void PersonDialog::Delete()
{
    PersonHandler* selected = list_.GetSelected();
    if (!selected) return;
    Person* person = selected->GetPerson();
    // On 0 the row and its handler stay. Otherwise the employee is hidden, not erased, and just
    // its row goes.
    if (!HideCatalogueEntry(*person, person->GetName(), &UpdatePerson, "employee")) return;
    const auto row = static_cast<int>(list_.SendMessage(LB_GETCURSEL, 0, 0));
    // The row leaves the list before erase_if frees its handler; selected must not be used after
    // that.
    list_.RemoveAt(row);
    std::erase_if(handlers_, [selected](const auto& handler) { return handler.get() == selected; });
    UpdateButtons();
}

void PersonDialog::OnCancel()
{
    // DestroyWindow brings WM_DESTROY, and WindowProc runs CloseDown on it.
    DestroyWindow();
}

LRESULT PersonDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Runs before the base class handles the message, while the window handle and the list can
    // still be used.
    if (message == WM_DESTROY) CloseDown();
    return CDialog::WindowProc(message, wParam, lParam);
}

void PersonDialog::CloseDown()
{
    // Published before creating_ is tested, because an editor that closes on this event may
    // already have had the new employee settled through OnEditorClosed.
    PublishEvent(new WindowCloseDownEvent(this));
    // An editor that another window opened keeps showing the new employee: it goes now, while the
    // catalogue still owns that employee.
    if (creating_) {
        ModeLessDialogEmployee* editor = DialogEmployeeHandler::Instance().GetEditor();
        if (editor && editor->GetEmployee() == newPerson_.get()) editor->CloseNow();
    }
    SettleNewPerson();
}

void PersonDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(HelpTopic, HELP_CONTEXTPOPUP);
}
