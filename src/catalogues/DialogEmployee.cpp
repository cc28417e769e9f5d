/*
 * Edits one employee in two text fields and two property pages. LoadEmployee copies the employee
 * into the fields and hands it to the pages; typing or an EmployeeDirtyEvent then sets modified_,
 * which enables OK and Apply. Apply checks the fields, changes the employee object, lets the pages
 * store their part and writes to the database, going back to a snapshot when a page or the write
 * fails. Closing destroys the window, and the destructor informs the handler and the event
 * listeners.
 */
#include "catalogues/DialogEmployee.h"

#include "catalogues/CataloguePlacement.h"
#include "catalogues/DialogEmployeeClosed.h"
#include "catalogues/DialogEmployeeHandler.h"
#include "catalogues/EmployeeCompetencePage.h"
#include "catalogues/EmployeeDirtyEvent.h"
#include "catalogues/EmployeeSchedulePage.h"
#include "catalogues/EmployeeSnapshot.h"
#include "catalogues/PersonAttributesChangedEvent.h"
#include "catalogues/PersonEditingEvent.h"
#include "core/EventBus.h"
#include "core/Person.h"
#include "core/TypedOnEventEntry.h"
#include "db/PersonStore.h"
#include "db/StorageFailure.h"
#include "dialogs/DDV_TextLength.h"
#include "dialogs/PropertyPageSheet.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/ControlStyles.h"
#include "platform/win/Dialog.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Messages.h"
#include "platform/win/WaitCursor.h"
#include "platform/win/WinMessages.h"
#include "platform/win/WinStyles.h"
#include "platform/win/Window.h"

#include <string>

namespace
{
using D = DialogEmployee;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;

const DialogTemplate employee{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Employee",
    0,
    0,
    231,
    287,
    "MS Sans Serif",
    8,
    {{-1, "STATIC", "Employee name", WS_VISIBLE | SS_LEFT, 7, 9, 60, 8},
     {D::NameId, "EDIT", "", tab | WS_BORDER | ES_AUTOHSCROLL | WS_GROUP, 70, 7, 154, 12},
     {-1, "STATIC", "Initials", WS_VISIBLE | SS_LEFT, 7, 24, 60, 8},
     {D::InitialsId, "EDIT", "", tab | WS_BORDER | ES_AUTOHSCROLL, 70, 22, 60, 12},
     {D::PlaceholderId, "STATIC", "", WS_DISABLED, 7, 37, 217, 228},
     {D::ApplyId, "BUTTON", "&Apply", tab, 7, 270, 50, 14},
     {IDOK, "BUTTON", "OK", tab | BS_DEFPUSHBUTTON, 66, 270, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 120, 270, 50, 14},
     {D::HelpId, "BUTTON", "Help", tab, 174, 270, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(DialogEmployee::TemplateId), employee);
}

constexpr int CompetencesTopic = 84;
constexpr int ScheduleTopic = 163;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(DialogEmployee, CDialog)
    ON_EN_CHANGE(DialogEmployee::NameId, OnEdited)
    ON_EN_CHANGE(DialogEmployee::InitialsId, OnEdited)
    ON_BN_CLICKED(DialogEmployee::ApplyId, OnApply)
    ON_COMMAND(DialogEmployee::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

DialogEmployee::DialogEmployee()
    : CDialog(Registered(), nullptr), sheet_(std::make_unique<PropertyPageSheet>(this, PlaceholderId))
{
    // The concrete pointer is kept beside the interface pointer because ListsCompetence needs the
    // page's own type. The order of the AddDialogPage calls fixes the indexes that HelpTopic
    // tests.
    auto* competences = new EmployeeCompetencePage;
    auto* schedule = new EmployeeSchedulePage;
    competences_ = competences;
    competencePage_ = competences;
    schedulePage_ = schedule;
    sheet_->AddDialogPage(competencePage_->GetPage());
    sheet_->AddDialogPage(schedulePage_->GetPage());
    AddEntry(
        new TypedOnEventEntry<DialogEmployee, EmployeeDirtyEvent>(this, &DialogEmployee::OnEmployeeDirty));
}

DialogEmployee::~DialogEmployee()
{
    if (employee_) PublishEvent(new PersonEditingEvent(employee_, 0));
    // Done before the closed event, so the handler no longer points at this dialog when that event
    // goes out.
    DialogEmployeeHandler::Instance().Forget(this);
    // OnOK sets saved_, Apply does not: Apply followed by Cancel reports 0 here.
    PublishEvent(new DialogEmployeeClosed(saved_));
}

void DialogEmployee::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    // Cleared until both checks passed: a failed check leaves the exchange at once.
    valid_ = 0;
    DDX_Text(exchange, NameId, name_);
    DDV_TextLength(exchange, NameId, name_, 1, 50);
    DDX_Text(exchange, InitialsId, initials_);
    DDV_TextLength(exchange, InitialsId, initials_, 1, 50);
    valid_ = 1;
}

BOOL DialogEmployee::OnInitDialog()
{
    // Filling an edit control sends EN_CHANGE. The flag makes OnEdited ignore it; without it the
    // dialog could count as modified before the user typed anything.
    exchanging_ = 1;
    CDialog::OnInitDialog();
    exchanging_ = 0;
    if (employee_) LoadEmployee();
    CentreOnMainWindow(*this);
    sheet_->CreateInPlaceholder();
    UpdateButtons();
    ::SetFocus(GetDlgItem(NameId));
    // FALSE tells Windows that the focus was set here; TRUE would let it move the focus to its
    // default control.
    return FALSE;
}

void DialogEmployee::LoadEmployee()
{
    if (!employee_) return;
    name_ = employee_->GetName();
    initials_ = employee_->GetShortName();
    // Guarded here as well, because LoadEmployee can also run on an open dialog and replace the
    // texts shown.
    exchanging_ = 1;
    UpdateData(FALSE);
    exchanging_ = 0;
    competencePage_->SetEmployee(employee_);
    schedulePage_->SetEmployee(employee_);
    if (HWND name = GetDlgItem(NameId)) {
        ::SetFocus(name);
        ::SendMessage(name, EM_SETSEL, 0, -1);
    }
}

void DialogEmployee::UpdateButtons()
{
    ::EnableWindow(GetDlgItem(IDOK), modified_ != 0);
    ::EnableWindow(GetDlgItem(ApplyId), modified_ != 0);
}

void DialogEmployee::OnEdited()
{
    if (exchanging_) return;
    modified_ = 1;
    UpdateButtons();
}

void DialogEmployee::OnEmployeeDirty(EmployeeDirtyEvent*)
{
    modified_ = 1;
    UpdateButtons();
}

int DialogEmployee::Apply()
{
    CWaitCursor wait;
    if (!employee_) return 0;
    // Nothing in the employee has changed yet, so a failed check needs no undo. valid_ confirms
    // that the exchange ran to its end.
    if (!UpdateData(TRUE) || !valid_) return 0;
    // What the pages and the write change in the employee object, to undo it when they fail.
    const EmployeeSnapshot before(*employee_);
    employee_->SetName(name_.c_str());
    employee_->SetShortName(initials_.c_str());
    // The first refusal ends the test, so the schedule page is not asked when the competence page
    // refuses. When the second page refuses, the first has already stored its part, and Restore
    // takes that back together with the name and initials.
    if (!competencePage_->Store() || !schedulePage_->Store()) {
        before.Restore(*employee_);
        return 0;
    }
    // Id 0 marks an employee that is not in the database yet; any other id means an update.
    const bool inserted = employee_->GetId() == 0;
    // Has to exist before the write. A write can answer 0 although the scope noted a failure; the
    // scope's code then replaces the 0 and the write is handled as failed.
    StorageFailureScope failure;
    int code = inserted ? InsertPerson(*employee_) : UpdatePerson(*employee_);
    if (code == 0 && failure.Failed()) code = failure.Code();
    if (code != 0) {
        before.Restore(*employee_);
        std::string message = "The employee \"";
        message += name_;
        message += "\" could not be stored (error ";
        message += std::to_string(code);
        message += "). Nothing was changed.";
        AfxMessageBox(message.c_str(), MB_ICONEXCLAMATION, 0);
        return 0;
    }
    // Reached only after a successful write. On the failure paths above modified_ stays set, so
    // the user can try again with the same edits.
    competencePage_->Stored();
    schedulePage_->Stored();
    PublishEvent(new PersonAttributesChangedEvent(employee_));
    modified_ = 0;
    return 1;
}

void DialogEmployee::OnApply()
{
    Apply();
    UpdateButtons();
}

void DialogEmployee::OnOK()
{
    if (!Apply()) return;
    // Set before Close, because the destructor reports it and a modeless editor deletes itself
    // with its window. For the same reason nothing may use a member after Close.
    saved_ = 1;
    Close();
}

void DialogEmployee::OnCancel()
{
    Close();
}

void DialogEmployee::Close()
{
    // The window is modeless, so it is destroyed directly and not ended with EndDialog.
    if (GetSafeHwnd()) DestroyWindow();
}

int DialogEmployee::ListsCompetence(const Qualification* competence) const
{
    return competences_->Lists(competence);
}

int DialogEmployee::HelpTopic() const
{
    // Index 0 is the competence page and 1 the schedule page, in the order the constructor added
    // them. Any other index gives topic 0.
    const int active = sheet_->GetActiveIndex();
    if (active == 0) return CompetencesTopic;
    if (active == 1) return ScheduleTopic;
    return 0;
}

void DialogEmployee::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(static_cast<DWORD_PTR>(HelpTopic()), HELP_CONTEXTPOPUP);
}
