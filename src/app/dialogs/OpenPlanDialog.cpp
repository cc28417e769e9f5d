/*
 * Lists the plan records and changes them in three places that must agree: the database table, the
 * PlanIDMap that owns the records, and the list box, which is given plain pointers to them. New,
 * Edit and Delete go to the table first and touch the map and the list only if it reports 0.
 * UpdateButtons disables Edit, Delete and Open for the open plan's row, and their handlers check
 * again, since they can also be called without the buttons.
 */
#include "app/dialogs/OpenPlanDialog.h"

#include "app/OpenPlanReplacing.h"
#include "app/dialogs/EditPlanDialog.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanIDMap.h"
#include "db/plan/PlanRegister.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"

#include <memory>
#include <string>

namespace
{
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD header = WS_VISIBLE | SS_LEFT;
constexpr DWORD list = tab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_NOINTEGRALHEIGHT;
const DialogTemplate plans{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Plans",
    0,
    0,
    262,
    152,
    "MS Sans Serif",
    8,
    {{1186, "STATIC", "Plan", header, 9, 7, 88, 8},
     {1067, "STATIC", "From", header, 100, 7, 47, 8},
     {1068, "STATIC", "To", header, 150, 7, 47, 8},
     {PlanListBox::ControlId, "LISTBOX", "", list | WS_GROUP, 7, 17, 192, 128},
     {OpenPlanDialog::NewId, "BUTTON", "&New", tab | WS_GROUP, 205, 17, 50, 14},
     {OpenPlanDialog::EditId, "BUTTON", "&Edit", tab, 205, 35, 50, 14},
     {OpenPlanDialog::DeleteId, "BUTTON", "&Delete", tab, 205, 53, 50, 14},
     {OpenPlanDialog::OpenId, "BUTTON", "&Open", tab | BS_DEFPUSHBUTTON, 205, 85, 50, 14},
     {IDCANCEL, "BUTTON", "&Close", tab, 205, 103, 50, 14},
     {OpenPlanDialog::HelpId, "BUTTON", "Help", tab, 205, 131, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(OpenPlanDialog::TemplateId), plans);
}

// The table kept its row as it was, so the list and the records stay as they were too.
void ReportRecordFailure(const char* done)
{
    // The argument ends the sentence: "saved" gives "The plan could not be saved."
    const std::string text = std::string("The plan could not be ") + done + ".";
    AfxMessageBox(text.c_str(), MB_ICONEXCLAMATION, 0);
}

// Null when no plan is open; CanActOnSelection then accepts any selected row.
PlanID* OpenPlanRecord()
{
    ActualPlan* plan = GetActualPlan();
    return plan ? plan->GetPlanID() : nullptr;
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(OpenPlanDialog, CDialog)
    ON_LBN_SELCHANGE(PlanListBox::ControlId, OnSelectionChange)
    ON_BN_CLICKED(OpenPlanDialog::NewId, OnNew)
    ON_BN_CLICKED(OpenPlanDialog::EditId, OnEdit)
    ON_BN_CLICKED(OpenPlanDialog::DeleteId, OnDelete)
    ON_BN_CLICKED(OpenPlanDialog::OpenId, OnOpen)
    ON_COMMAND(OpenPlanDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

OpenPlanDialog::OpenPlanDialog(CWnd* parent) : CDialog(Registered(), parent), list_(this) {}

void OpenPlanDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, PlanListBox::ControlId, list_);
}

BOOL OpenPlanDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The list gets the records by address while the map keeps ownership, so a record must leave
    // the list before it is destroyed.
    for (const auto& [key, plan] : GetPlanIDMap())
        list_.AddObject(plan.get());
    UpdateButtons();
    return TRUE;
}

bool OpenPlanDialog::CanActOnSelection()
{
    PlanID* selected = list_.GetSelected();
    // Compares addresses, not ids or names: it relies on the open plan pointing at the very record
    // the map holds.
    return selected && selected != OpenPlanRecord();
}

void OpenPlanDialog::UpdateButtons()
{
    const BOOL enable = CanActOnSelection() ? TRUE : FALSE;
    // New is not among them, as it needs no selection.
    for (const int id : {EditId, DeleteId, OpenId})
        ::EnableWindow(GetDlgItem(id), enable);
}

void OpenPlanDialog::OnSelectionChange()
{
    UpdateButtons();
}

void OpenPlanDialog::OnNew()
{
    auto plan = std::make_unique<PlanID>();
    if (!ShowEditPlanDialog(*plan)) return;
    // Created only now, so that the wait cursor does not show while the user types in the edit
    // dialog.
    CWaitCursor wait;
    if (InsertPlanRecord(*plan) != 0) return ReportRecordFailure("saved");
    // The map takes ownership and plan is left empty, so the list gets the pointer that Insert
    // returns.
    PlanID* stored = GetPlanIDMap().Insert(std::move(plan));
    if (!stored) return;
    list_.AddObject(stored);
    UpdateButtons();
}

void OpenPlanDialog::OnEdit()
{
    PlanID* selected = list_.GetSelected();
    if (!selected || !CanActOnSelection()) return;
    // The dialog works on a copy: a cancel or a failed update leaves the listed record as it was.
    PlanID copy = *selected;
    if (ShowEditPlanDialog(copy)) {
        if (UpdatePlanRecord(copy) != 0) {
            ReportRecordFailure("saved");
        } else {
            *selected = copy;
            // The copy was assigned into the existing record, so the pointers in the map and the
            // list stay valid and a repaint is enough.
            list_.InvalidateBox();
        }
    }
    list_.Select(selected);
}

void OpenPlanDialog::OnDelete()
{
    PlanID* selected = list_.GetSelected();
    if (!selected || !CanActOnSelection()) return;
    CWaitCursor wait;
    if (DeletePlanRecord(*selected) != 0) return ReportRecordFailure("deleted");
    // The local owner keeps the record alive until the function ends, so the list is still given a
    // valid pointer to remove.
    const std::unique_ptr<PlanID> owned = GetPlanIDMap().Remove(selected);
    list_.Remove(selected);
    UpdateButtons();
}

void OpenPlanDialog::OnOpen()
{
    PlanID* selected = list_.GetSelected();
    if (!selected || !CanActOnSelection()) return;
    // A refusal keeps this dialog open. Success ends it with IDOK, which ShowOpenPlanDialog turns
    // into 1.
    if (!ReplaceOpenPlan(*selected)) return;
    EndDialog(IDOK);
}

void OpenPlanDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(149, HELP_CONTEXTPOPUP);
}

int ShowOpenPlanDialog()
{
    OpenPlanDialog dialog(AfxGetMainWnd());
    return dialog.DoModal() == IDOK ? 1 : 0;
}
