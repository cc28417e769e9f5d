/*
 * Edits one employee through two text fields and two property pages, and stores everything in one
 * step. The pages report edits by EmployeeDirtyEvent, which marks the dialog modified. Apply then
 * collects the texts and the pages' data into the employee object, writes it, and either confirms
 * to the pages and publishes the change or restores the object from a snapshot. The destructor
 * tells the rest of the program that the editor is gone.
 */
#include "catalogues/employees/DialogEmployee.h"

#include "catalogues/employees/DialogEmployeeClosed.h"
#include "catalogues/employees/DialogEmployeeHandler.h"
#include "catalogues/employees/EmployeeCompetencePage.h"
#include "catalogues/employees/EmployeeDirtyEvent.h"
#include "catalogues/employees/EmployeeSchedulePage.h"
#include "catalogues/employees/EmployeeSnapshot.h"
#include "catalogues/employees/PersonAttributesChangedEvent.h"
#include "catalogues/employees/PersonEditingEvent.h"
#include "core/catalogues/Person.h"
#include "core/events/EventBus.h"
#include "core/events/TypedOnEventEntry.h"
#include "db/catalogues/PersonStore.h"
#include "db/framework/StorageFailure.h"
#include "dialogs/PropertyPageSheet.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/windows/WinStyles.h"

#include <string>

namespace
{
using D = DialogEmployee;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;

// The placeholder is not visible; it reserves the area from 37 down to 265, just above the button
// row at 270.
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

DialogEmployee::DialogEmployee() : CatalogueEditorDialog(Registered(), CompetencesTopic, ScheduleTopic)
{
    auto* competences = new EmployeeCompetencePage;
    auto* schedule = new EmployeeSchedulePage;
    // competences_ and competencePage_ point at the same page; the first keeps the concrete type
    // that ListsCompetence needs.
    competences_ = competences;
    competencePage_ = competences;
    schedulePage_ = schedule;
    GetSheet().AddDialogPage(competencePage_->GetPage());
    GetSheet().AddDialogPage(schedulePage_->GetPage());
    AddEntry(
        new TypedOnEventEntry<DialogEmployee, EmployeeDirtyEvent>(this, &DialogEmployee::OnEmployeeDirty));
}

DialogEmployee::~DialogEmployee()
{
    // An editor that holds no employee skips this event, but DialogEmployeeClosed goes out either
    // way. Forget runs before that, so subscribers are told after the handler.
    if (employee_) PublishEvent(new PersonEditingEvent(employee_, 0));
    DialogEmployeeHandler::Instance().Forget(this);
    PublishEvent(new DialogEmployeeClosed(saved_));
}

void DialogEmployee::LoadEmployee()
{
    if (!employee_) return;
    ShowTexts(employee_->GetName(), employee_->GetShortName(), false);
    competencePage_->SetEmployee(employee_);
    schedulePage_->SetEmployee(employee_);
    SelectName();
}

// The event is not examined: whichever EmployeeDirtyEvent arrives marks this dialog modified.
void DialogEmployee::OnEmployeeDirty(EmployeeDirtyEvent*)
{
    MarkModified();
}

int DialogEmployee::Apply()
{
    CWaitCursor wait;
    if (!employee_) return 0;
    // Nothing in the employee has changed yet, so this return needs no restore.
    if (!ReadTexts()) return 0;
    // What the pages and the write change in the employee object, to undo it when they fail.
    const EmployeeSnapshot before(*employee_);
    employee_->SetName(Name().c_str());
    employee_->SetShortName(ShortName().c_str());
    // When the competence page refuses, the schedule page is not asked at all. The restore also
    // takes back the name and initials set just above.
    if (!competencePage_->Store() || !schedulePage_->Store()) {
        before.Restore(*employee_);
        return 0;
    }
    // An id of 0 marks an employee not yet in the database, which is inserted; one with another id
    // is updated.
    const bool inserted = employee_->GetId() == 0;
    // Must exist before the write, to notice a storage failure during it. If the write answers 0
    // but the scope recorded error 5, code becomes 5 and the edit is rolled back like any other
    // failure.
    StorageFailureScope failure;
    int code = inserted ? InsertPerson(*employee_) : UpdatePerson(*employee_);
    if (code == 0 && failure.Failed()) code = failure.Code();
    if (code != 0) {
        before.Restore(*employee_);
        std::string message = "The employee \"";
        message += Name();
        message += "\" could not be stored (error ";
        message += std::to_string(code);
        message += "). Nothing was changed.";
        AfxMessageBox(message.c_str(), MB_ICONEXCLAMATION, 0);
        return 0;
    }
    // The pages hear of the success only after the write, and modified_ is cleared only on this
    // path, so a failed Apply leaves the dialog marked as modified.
    competencePage_->Stored();
    schedulePage_->Stored();
    PublishEvent(new PersonAttributesChangedEvent(employee_));
    modified_ = 0;
    return 1;
}

int DialogEmployee::ListsCompetence(const Qualification* competence) const
{
    return competences_->Lists(competence);
}
