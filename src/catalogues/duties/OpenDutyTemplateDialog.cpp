/*
 * Supplies the duty template side of a register dialog: the window layout and the overrides that
 * load, prepare, edit, write and delete headers. Editing and writing are separate steps:
 * EditRecord changes the record in memory, and InsertRecord or UpdateRecord passes it to storage.
 * MayDelete and MayOpen answer whether an action may go ahead, the first by looking for an open
 * window on the template, the second by looking for unsaved duty changes in the plan.
 */
#include "catalogues/duties/OpenDutyTemplateDialog.h"

#include "app/DutyTemplateWindowRegistry.h"
#include "app/OpenPlanReplacing.h"
#include "catalogues/duties/EditDutyTemplateDialog.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/DutyTemplateID.h"
#include "db/framework/ScopedTransaction.h"
#include "db/templates/DutyTemplateRegister.h"
#include "db/templates/DutyTemplateStorage.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/windows/WinStyles.h"

#include <string>

namespace
{
constexpr DWORD HelpTopic = 234;

constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD header = WS_VISIBLE | SS_LEFT;
// LBS_NOINTEGRALHEIGHT keeps the list at its given height instead of shrinking it to whole rows,
// so its lower edge at 17 + 146 = 163 stays level with the Help button's at 149 + 14.
constexpr DWORD list = tab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT;
const DialogTemplate dutyTemplates{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Duty Templates",
    0,
    0,
    241,
    170,
    "MS Sans Serif",
    8,
    {{OpenDutyTemplateDialog::TitleHeaderId, "STATIC", "Title", header, 9, 7, 72, 8},
     {OpenDutyTemplateDialog::FromHeaderId, "STATIC", "From", header, 83, 7, 42, 8},
     {OpenDutyTemplateDialog::ToHeaderId, "STATIC", "To", header, 127, 7, 42, 8},
     {DutyTemplateListBox::ControlId, "LISTBOX", "", list | WS_GROUP, 7, 17, 172, 146},
     {OpenDutyTemplateDialog::NewId, "BUTTON", "&New", tab | WS_GROUP, 184, 17, 50, 14},
     {OpenDutyTemplateDialog::EditId, "BUTTON", "&Edit", tab, 184, 35, 50, 14},
     {OpenDutyTemplateDialog::DeleteId, "BUTTON", "&Delete", tab, 184, 53, 50, 14},
     {OpenDutyTemplateDialog::OpenId, "BUTTON", "&Open", tab | BS_DEFPUSHBUTTON, 184, 85, 50, 14},
     {IDCANCEL, "BUTTON", "&Close", tab, 184, 103, 50, 14},
     {OpenDutyTemplateDialog::HelpId, "BUTTON", "Help", tab, 184, 149, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(OpenDutyTemplateDialog::TemplateId), dutyTemplates);
}
} // namespace

// The opener is moved into the base class; this class does not call it and only supplies MayOpen.
OpenDutyTemplateDialog::OpenDutyTemplateDialog(DutyTemplateOpener opener, CWnd* parent)
    : TemplateRegisterDialog(Registered(), parent, HelpTopic, "duty template", std::move(opener))
{
}

void OpenDutyTemplateDialog::LoadRecords(std::vector<std::unique_ptr<DutyTemplateID>>& records)
{
    LoadDutyTemplateIDs(records);
}

void OpenDutyTemplateDialog::PrepareNew(DutyTemplateID& record)
{
    const Time today = Time::Today();
    // The end is exclusive: created on 1 March, the period runs to 8 March, and the edit dialog
    // shows 7 March as the last day.
    record.period = Range<Time>(today, today.Plus(TimeSpan(7, 0, 0, 0)));
}

// False means the edit was cancelled and the record is unchanged. True means only that the record
// in memory holds the edit; nothing is stored yet.
bool OpenDutyTemplateDialog::EditRecord(DutyTemplateID& record)
{
    return RunEditDutyTemplateDialog(record) != 0;
}

// The record is not const here, unlike in UpdateRecord, so the insert can write into it.
int OpenDutyTemplateDialog::InsertRecord(DutyTemplateID& record)
{
    return InsertDutyTemplateID(record);
}

int OpenDutyTemplateDialog::UpdateRecord(const DutyTemplateID& record)
{
    return UpdateDutyTemplateID(record);
}

// The duties, their applications and assignments and the header row go together or not at all.
int OpenDutyTemplateDialog::DeleteRecord(const DutyTemplateID& record)
{
    ScopedTransaction transaction;
    if (!transaction.IsOpen()) return TransactionFailed;
    // A code of 0 means success. The header is deleted only after its content went without an
    // error, and Finish gets the code of the first step that failed, or 0.
    int code = DeleteDutyTemplateContent(record);
    if (!code) code = DeleteDutyTemplateID(record);
    return Finish(transaction, code);
}

// The window would write the template's duties back under a header that is gone.
bool OpenDutyTemplateDialog::MayDelete(const DutyTemplateID& record)
{
    // The window is looked up by the record's id; the title serves only for the message.
    if (!IsDutyTemplateWindowOpen(record.id)) return true;
    const std::string text = std::string(record.title.Chars()) + " is open in a window; close it first.";
    AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION, 0);
    return false;
}

bool OpenDutyTemplateDialog::MayOpen()
{
    // The conditions run from left to right, so the question appears only when a plan exists and
    // its duty schema has unsaved changes. Otherwise opening goes ahead at once.
    ActualPlan* plan = GetActualPlan();
    // A failed save said why; the plan keeps its changes and the dialog stays.
    return !plan || !plan->GetDutySchema().IsDirty() ||
           AskToSave("Save changes to plan", &SaveOpenPlan, MB_OKCANCEL) == IDYES;
}
