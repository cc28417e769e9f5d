/*
 * Lists the duty template headers and lets the user create, edit, delete or open one. records_
 * owns the headers while the list box shows the same objects by raw pointer, so a record must
 * leave the list before it is freed. The handlers write to the database first and change the
 * records and rows only after success. Open first settles unsaved changes of the current plan,
 * then calls the opener and ends the dialog.
 */
#include "catalogues/OpenDutyTemplateDialog.h"

#include "app/DutyTemplateWindowRegistry.h"
#include "app/OpenPlanReplacing.h"
#include "catalogues/EditDutyTemplateDialog.h"
#include "core/ActualPlan.h"
#include "core/ActualPlanPtr.h"
#include "core/DutyTemplateID.h"
#include "db/DutyTemplateRegister.h"
#include "db/DutyTemplateStorage.h"
#include "db/ScopedTransaction.h"
#include "dialogs/ConfirmDeletion.h"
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
constexpr DWORD header = WS_VISIBLE | SS_LEFT;
// LBS_NOTIFY is needed for the selection message that keeps the buttons up to date and for double
// clicks.
constexpr DWORD list = tab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT;
// Positions and sizes are in dialog units. The three header texts carry the ids that the list's
// columns are created with.
const DialogTemplate dutyTemplates{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Duty Templates",
    0,
    0,
    241,
    170,
    "MS Sans Serif",
    8,
    {{OpenDutyTemplateDialog::TitleHeaderId, "STATIC", "Title", header, 9, 7, 80, 8},
     {OpenDutyTemplateDialog::FromHeaderId, "STATIC", "From", header, 91, 7, 42, 8},
     {OpenDutyTemplateDialog::ToHeaderId, "STATIC", "To", header, 135, 7, 42, 8},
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

// The duties, their applications and assignments and the header row go together or not at all.
int DeleteWholeTemplate(const DutyTemplateID& record)
{
    ScopedTransaction transaction;
    if (!transaction.IsOpen()) return TransactionFailed;
    int code = DeleteDutyTemplateContent(record);
    // The header row is deleted only when its content went without an error; otherwise the first
    // error code reaches Finish.
    if (!code) code = DeleteDutyTemplateID(record);
    return Finish(transaction, code);
}

} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(OpenDutyTemplateDialog, CDialog)
    ON_LBN_SELCHANGE(DutyTemplateListBox::ControlId, OnSelectionChange)
    ON_BN_CLICKED(OpenDutyTemplateDialog::NewId, OnNew)
    ON_BN_CLICKED(OpenDutyTemplateDialog::EditId, OnEdit)
    ON_BN_CLICKED(OpenDutyTemplateDialog::DeleteId, OnDelete)
    ON_BN_CLICKED(OpenDutyTemplateDialog::OpenId, OnOpen)
    ON_COMMAND(OpenDutyTemplateDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

OpenDutyTemplateDialog::OpenDutyTemplateDialog(DutyTemplateOpener opener, CWnd* parent)
    : CDialog(Registered(), parent), list_(this), opener_(std::move(opener))
{
}

void OpenDutyTemplateDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, DutyTemplateListBox::ControlId, list_);
}

BOOL OpenDutyTemplateDialog::OnInitDialog()
{
    // The base call runs the data exchange that attaches list_ to its control, so rows can be
    // added only after it.
    CDialog::OnInitDialog();
    LoadDutyTemplateIDs(records_);
    for (const auto& record : records_)
        list_.AddObject(record.get());
    UpdateButtons();
    return TRUE;
}

void OpenDutyTemplateDialog::UpdateButtons()
{
    // Without a selection Edit, Delete and Open are disabled, while New and Close stay usable.
    const BOOL enable = list_.GetSelected() ? TRUE : FALSE;
    for (const int id : {EditId, DeleteId, OpenId})
        ::EnableWindow(GetDlgItem(id), enable);
}

void OpenDutyTemplateDialog::OnSelectionChange()
{
    UpdateButtons();
}

void OpenDutyTemplateDialog::OnNew()
{
    auto record = std::make_unique<DutyTemplateID>();
    record->weeks = 1;
    const Time today = Time::Today();
    // Matches weeks = 1: a template created on the 3rd is proposed with a period from the 3rd to
    // the 10th.
    record->period = Range<Time>(today, today.Plus(TimeSpan(7, 0, 0, 0)));
    if (!RunEditDutyTemplateDialog(*record)) return;
    // On a cancel or a failed write the record is still owned by the local pointer and is freed on
    // return, before the list has seen it.
    if (InsertDutyTemplateID(*record) != 0) return ReportWriteFailure("duty template", "saved");
    list_.AddObject(record.get());
    // Moving the unique_ptr leaves the record at its address, so the pointer just given to the
    // list stays valid, also when the vector grows later.
    records_.push_back(std::move(record));
    UpdateButtons();
}

void OpenDutyTemplateDialog::OnEdit()
{
    DutyTemplateID* selected = list_.GetSelected();
    if (!selected) return;
    // The editor works on a copy, so a cancel or a failed write leaves the listed record as it
    // was.
    DutyTemplateID copy = *selected;
    if (!RunEditDutyTemplateDialog(copy)) return;
    if (UpdateDutyTemplateID(copy) != 0) return ReportWriteFailure("duty template", "saved");
    *selected = copy;
    // The list holds a pointer to the record that was just overwritten, so a repaint is enough to
    // show the new values.
    list_.InvalidateBox();
}

void OpenDutyTemplateDialog::OnDelete()
{
    DutyTemplateID* selected = list_.GetSelected();
    if (!selected) return;
    // The window would write the template's duties back under a header that is gone.
    if (IsDutyTemplateWindowOpen(selected->id)) {
        const std::string text =
            std::string(selected->title.Chars()) + " is open in a window; close it first.";
        AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION, 0);
        return;
    }
    if (!ConfirmDeletion(selected->title.Chars())) return;
    CWaitCursor wait;
    if (DeleteWholeTemplate(*selected) != 0) return ReportWriteFailure("duty template", "deleted");
    // The row goes first, because the next line frees the record it points to; selected must not
    // be used after that.
    list_.Remove(selected);
    std::erase_if(records_, [selected](const auto& record) { return record.get() == selected; });
    // List changes made by code do not send LBN_SELCHANGE, so the buttons are updated here.
    UpdateButtons();
}

void OpenDutyTemplateDialog::OnOpen()
{
    DutyTemplateID* selected = list_.GetSelected();
    if (!selected) return;
    ActualPlan* plan = GetActualPlan();
    // With no plan or an unchanged one there is nothing to ask, and the template is opened
    // directly.
    if (plan && plan->GetDutySchema().IsDirty()) {
        // A failed save said why; the plan keeps its changes and the dialog stays.
        if (AskToSave("Save changes to plan", &SaveOpenPlan, MB_OKCANCEL) != IDYES) return;
    }
    {
        CWaitCursor wait;
        // An empty std::function would throw when called, hence the test. The opener gets a
        // reference to a record this dialog owns, so it must copy what it needs for longer.
        if (opener_) opener_(*selected);
    }
    // Comes after the block, so the wait cursor object is already destroyed when the dialog ends.
    EndDialog(IDOK);
}

void OpenDutyTemplateDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(234, HELP_CONTEXTPOPUP);
}
