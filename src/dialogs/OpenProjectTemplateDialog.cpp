#include "dialogs/OpenProjectTemplateDialog.h"

#include "core/ProjectTemplateID.h"
#include "db/ProjectTemplateDeletion.h"
#include "db/ProjectTemplateRegister.h"
#include "db/ScopedTransaction.h"
#include "dialogs/ConfirmDeletion.h"
#include "dialogs/EditProjectTemplateDialog.h"
#include "dialogs/ReportWriteFailure.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/ControlStyles.h"
#include "platform/win/Dialog.h"
#include "platform/win/MessageBox.h"
#include "platform/win/WaitCursor.h"
#include "platform/win/WinStyles.h"
#include "platform/win/Window.h"

#include <algorithm>
#include <string>
#include <utility>

namespace
{
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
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

// The content and the header row go together or not at all.
int DeleteWholeTemplate(const ProjectTemplateID& record)
{
    ScopedTransaction transaction;
    if (!transaction.IsOpen()) return TransactionFailed;
    DeleteTemplateProject(record.id);
    return Finish(transaction, DeleteProjectTemplateID(record));
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(OpenProjectTemplateDialog, CDialog)
    ON_LBN_SELCHANGE(ProjectTemplateListBox::ControlId, OnSelectionChange)
    ON_BN_CLICKED(OpenProjectTemplateDialog::NewId, OnNew)
    ON_BN_CLICKED(OpenProjectTemplateDialog::EditId, OnEdit)
    ON_BN_CLICKED(OpenProjectTemplateDialog::DeleteId, OnDelete)
    ON_BN_CLICKED(OpenProjectTemplateDialog::OpenId, OnOpen)
    ON_COMMAND(OpenProjectTemplateDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

OpenProjectTemplateDialog::OpenProjectTemplateDialog(ProjectTemplateOpener opener, CWnd* parent)
    : CDialog(Registered(), parent), list_(this), opener_(std::move(opener))
{
}

void OpenProjectTemplateDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, ProjectTemplateListBox::ControlId, list_);
}

BOOL OpenProjectTemplateDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    LoadProjectTemplateIDs(records_);
    for (const auto& record : records_)
        list_.AddObject(record.get());
    UpdateButtons();
    return TRUE;
}

void OpenProjectTemplateDialog::UpdateButtons()
{
    const BOOL enable = list_.GetSelected() ? TRUE : FALSE;
    for (const int id : {EditId, DeleteId, OpenId})
        ::EnableWindow(GetDlgItem(id), enable);
}

void OpenProjectTemplateDialog::OnSelectionChange()
{
    UpdateButtons();
}

void OpenProjectTemplateDialog::OnNew()
{
    auto record = std::make_unique<ProjectTemplateID>();
    record->weeks = 1;
    if (!EditProjectTemplate(*record)) return;
    if (InsertProjectTemplateID(*record) != 0) return ReportWriteFailure("template", "saved");
    list_.AddObject(record.get());
    records_.push_back(std::move(record));
    UpdateButtons();
}

void OpenProjectTemplateDialog::OnEdit()
{
    ProjectTemplateID* selected = list_.GetSelected();
    if (!selected) return;
    ProjectTemplateID copy = *selected;
    if (!EditProjectTemplate(copy)) return;
    if (UpdateProjectTemplateID(copy) != 0) return ReportWriteFailure("template", "saved");
    *selected = copy;
    list_.InvalidateBox();
}

void OpenProjectTemplateDialog::OnDelete()
{
    ProjectTemplateID* selected = list_.GetSelected();
    if (!selected) return;
    if (!ConfirmDeletion(selected->title.Chars())) return;
    CWaitCursor wait;
    if (DeleteWholeTemplate(*selected) != 0) return ReportWriteFailure("template", "deleted");
    list_.Remove(selected);
    std::erase_if(records_, [selected](const auto& record) { return record.get() == selected; });
    UpdateButtons();
}

void OpenProjectTemplateDialog::OnOpen()
{
    ProjectTemplateID* selected = list_.GetSelected();
    if (!selected) return;
    {
        CWaitCursor wait;
        if (opener_) opener_(*selected);
    }
    EndDialog(IDOK);
}

void OpenProjectTemplateDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(152, HELP_CONTEXTPOPUP);
}

void RunOpenProjectTemplateDialog(const ProjectTemplateOpener& opener)
{
    OpenProjectTemplateDialog dialog(opener, AfxGetMainWnd());
    dialog.DoModal();
}
