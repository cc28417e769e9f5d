/*
 * Fills in the project template part of a generic register dialog: the control layout and the
 * calls that load, edit, insert, update and delete records. The base class receives the int
 * results of the database calls and the opener for a chosen template. Deletion is the one
 * operation that needs a transaction here, because it touches two kinds of data.
 */
#include "dialogs/OpenProjectTemplateDialog.h"

#include "core/plan/ProjectTemplateID.h"
#include "db/framework/ScopedTransaction.h"
#include "db/templates/ProjectTemplateDeletion.h"
#include "db/templates/ProjectTemplateRegister.h"
#include "dialogs/EditProjectTemplateDialog.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/windows/WinStyles.h"

namespace
{
constexpr DWORD HelpTopic = 152;

constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
// LBS_NOINTEGRALHEIGHT keeps the list at its full height of 155 units instead of shrinking it to
// whole rows. With LBS_OWNERDRAWVARIABLE, Windows asks for the height of each row separately.
constexpr DWORD list =
    tab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE | LBS_NOINTEGRALHEIGHT;
const DialogTemplate templates{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Template projects",
    0,
    0,
    186,
    170,
    "MS Sans Serif",
    8,
    {{OpenProjectTemplateDialog::TitleHeaderId, "STATIC", "Title", WS_VISIBLE | SS_LEFT, 8, 1, 119, 8},
     {ProjectTemplateListBox::ControlId, "LISTBOX", "", list | WS_GROUP, 3, 12, 124, 155},
     {OpenProjectTemplateDialog::NewId, "BUTTON", "&New", tab | WS_GROUP, 132, 12, 50, 14},
     {OpenProjectTemplateDialog::EditId, "BUTTON", "&Edit", tab, 132, 30, 50, 14},
     {OpenProjectTemplateDialog::DeleteId, "BUTTON", "&Delete", tab, 132, 48, 50, 14},
     {OpenProjectTemplateDialog::OpenId, "BUTTON", "&Open", tab | BS_DEFPUSHBUTTON, 132, 80, 50, 14},
     {IDCANCEL, "BUTTON", "&Close", tab, 132, 98, 50, 14},
     {OpenProjectTemplateDialog::HelpId, "BUTTON", "Help", tab, 132, 153, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(OpenProjectTemplateDialog::TemplateId), templates);
}
} // namespace

// The opener is taken by value and moved on to the base, so the dialog holds its own copy and the
// caller's stays usable.
OpenProjectTemplateDialog::OpenProjectTemplateDialog(ProjectTemplateOpener opener, CWnd* parent)
    : TemplateRegisterDialog(Registered(), parent, HelpTopic, "template", std::move(opener))
{
}

void OpenProjectTemplateDialog::LoadRecords(std::vector<std::unique_ptr<ProjectTemplateID>>& records)
{
    LoadProjectTemplateIDs(records);
}

bool OpenProjectTemplateDialog::EditRecord(ProjectTemplateID& record)
{
    // Any result other than 0 counts as an accepted edit.
    return EditProjectTemplate(record) != 0;
}

int OpenProjectTemplateDialog::InsertRecord(ProjectTemplateID& record)
{
    return InsertProjectTemplateID(record);
}

int OpenProjectTemplateDialog::UpdateRecord(const ProjectTemplateID& record)
{
    return UpdateProjectTemplateID(record);
}

// The content and the header row go together or not at all.
int OpenProjectTemplateDialog::DeleteRecord(const ProjectTemplateID& record)
{
    ScopedTransaction transaction;
    // Gives up before the first deletion: without a transaction, a failure halfway could leave a
    // header whose content is gone.
    if (!transaction.IsOpen()) return TransactionFailed;
    DeleteTemplateProject(record.id);
    // The header is deleted while the transaction is still open, and Finish turns that result into
    // the one reported to the base class.
    return Finish(transaction, DeleteProjectTemplateID(record));
}

void RunOpenProjectTemplateDialog(const ProjectTemplateOpener& opener)
{
    OpenProjectTemplateDialog dialog(opener, AfxGetMainWnd());
    dialog.DoModal();
}
