/*
 * Runs the catalogue window: it lists work teams, opens the editor for them and keeps the rows in
 * step with events from the editor and the plan. The list's rows are raw pointers to the
 * TaskHandler objects in handlers_, so both must change together. A new work team belongs to
 * newTeam_ while creating_ is 1, and SettleNewTaskType ends that state from whichever path comes
 * first: the editor closing, the window being destroyed or the destructor.
 */
#include "catalogues/workteams/TaskTypeDialog.h"

#include "app/WindowCloseDownEvent.h"
#include "catalogues/CataloguePlacement.h"
#include "catalogues/HideCatalogueEntry.h"
#include "catalogues/SettleNewEntry.h"
#include "catalogues/workteams/DialogWorkTeamClosed.h"
#include "catalogues/workteams/DialogWorkTeamHandler.h"
#include "catalogues/workteams/ModeLessDialogWorkTeam.h"
#include "catalogues/workteams/TaskAttributesChangedEvent.h"
#include "catalogues/workteams/TaskSelectedEvent.h"
#include "catalogues/workteams/TaskTypeEditingEvent.h"
#include "commands/structure/TaskAppliedEvent.h"
#include "commands/structure/TaskReleasedEvent.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/events/ClosePlanEvent.h"
#include "core/events/EventBus.h"
#include "core/events/OpenPlanEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/Task.h"
#include "db/catalogues/TaskTypeStore.h"
#include "db/framework/StorageFailure.h"
#include "dialogs/ReportWriteFailure.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"

#include <set>
#include <string>

namespace
{
using D = TaskTypeDialog;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;

const DialogTemplate catalogue{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Work Team Catalogue",
    0,
    0,
    246,
    239,
    "MS Sans Serif",
    8,
    {{D::HeaderId, "BUTTON", "Work Team Name", WS_VISIBLE, 5, 5, 180, 10},
     {D::ListId, "LISTBOX", "",
      tab | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_GROUP, 5,
      14, 180, 220},
     {D::NewId, "BUTTON", "&New", tab | WS_GROUP, 190, 14, 50, 14},
     {D::EditId, "BUTTON", "&Edit", tab | BS_DEFPUSHBUTTON, 190, 31, 50, 14},
     {D::DeleteId, "BUTTON", "&Delete", tab, 190, 48, 50, 14},
     {IDCANCEL, "BUTTON", "&Close", tab | BS_DEFPUSHBUTTON, 190, 203, 50, 14},
     {D::HelpId, "BUTTON", "Help", tab, 190, 220, 50, 14}}};

const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(D::TemplateId), catalogue);
}

// Walks the task and all its descendants. The set keeps a work team once, however many tasks share
// it.
void CollectTeams(const Task& task, std::set<const TaskType*>& teams)
{
    teams.insert(task.GetTaskType());
    for (const Task* child : task.GetChildren())
        CollectTeams(*child, teams);
}

constexpr int HelpTopic = 2;
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(TaskTypeDialog, CDialog)
    ON_LBN_SELCHANGE(TaskTypeDialog::ListId, OnSelectionChanged)
    ON_BN_CLICKED(TaskTypeDialog::NewId, New)
    ON_BN_CLICKED(TaskTypeDialog::EditId, Edit)
    ON_BN_CLICKED(TaskTypeDialog::DeleteId, Delete)
    ON_COMMAND(TaskTypeDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

TaskTypeDialog::TaskTypeDialog() : CDialog(Registered(), nullptr), list_(this)
{
    AddEntry(
        new TypedOnEventEntry<TaskTypeDialog, DialogWorkTeamClosed>(this, &TaskTypeDialog::OnEditorClosed));
    AddEntry(new TypedOnEventEntry<TaskTypeDialog, TaskAttributesChangedEvent>(
        this, &TaskTypeDialog::OnAttributesChanged));
    // Opening or closing a plan changes which hidden work teams are in use, so both events rebuild
    // the rows.
    AddEntry(new TypedOnEventEntry<TaskTypeDialog, OpenPlanEvent>(this, &TaskTypeDialog::OnOpenPlan));
    AddEntry(new TypedOnEventEntry<TaskTypeDialog, ClosePlanEvent>(this, &TaskTypeDialog::OnClosePlan));
    AddEntry(new TypedOnEventEntry<TaskTypeDialog, TaskReleasedEvent>(this, &TaskTypeDialog::OnTaskReleased));
    AddEntry(new TypedOnEventEntry<TaskTypeDialog, TaskAppliedEvent>(this, &TaskTypeDialog::OnTaskApplied));
    AddEntry(new TypedOnEventEntry<TaskTypeDialog, TaskTypeEditingEvent>(this, &TaskTypeDialog::OnEditing));
}

TaskTypeDialog::~TaskTypeDialog()
{
    // Does nothing when CloseDown has already settled the new work team.
    SettleNewTaskType();
}

BOOL TaskTypeDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The list control exists only after the base call has run, and it must be subclassed before
    // RebuildRows adds rows.
    list_.SubclassWindow(GetDlgItem(ListId));
    RebuildRows();
    UpdateButtons();
    return TRUE;
}

void TaskTypeDialog::RebuildRows()
{
    // The rows go before the handlers they point to; the other order would leave the list with
    // dangling pointers for a moment.
    list_.Clear();
    handlers_.clear();
    std::set<const TaskType*> used;
    if (ActualPlan* plan = GetActualPlan())
        for (const Task* task : plan->GetActivitySchema().GetStructure())
            CollectTeams(*task, used);
    for (const auto& entry : *TaskTypeList) {
        TaskType* team = entry.second.get();
        // A hidden work team used only by a deeply nested task is still listed, since CollectTeams
        // has put it in the set. With no plan open the set is empty and hidden work teams drop
        // out.
        if (!team->IsHidden() || used.count(team)) handlers_.push_back(std::make_unique<TaskHandler>(team));
    }
    // Redrawing is off while the rows are added, so the list is painted once at the end instead of
    // once per row.
    list_.SetRedrawFlag(0);
    for (const auto& handler : handlers_)
        list_.AddObject(handler.get());
    list_.SetRedrawFlag(1);
    list_.InvalidateBox();
}

void TaskTypeDialog::UpdateButtons()
{
    // While a new work team is being created, all five buttons are disabled. Otherwise New, Close
    // and Help are enabled, Edit needs a selection, and Delete also needs a selected work team
    // that is not open in the editor.
    const BOOL idle = creating_ == 0;
    const TaskHandler* selected = list_.GetSelected();
    ::EnableWindow(GetDlgItem(NewId), idle);
    ::EnableWindow(GetDlgItem(IDCANCEL), idle);
    ::EnableWindow(GetDlgItem(HelpId), idle);
    ::EnableWindow(GetDlgItem(EditId), idle && selected);
    ::EnableWindow(GetDlgItem(DeleteId), idle && selected && selected->GetEditing() == 0);
}

int TaskTypeDialog::RowOf(const TaskType* team)
{
    // Answers -1 when no row shows the work team, as for a new one that is not settled yet.
    // Callers test for that before using the row.
    for (int row = 0; row < list_.GetRowCount(); ++row)
        if (list_.At(row)->GetTaskType() == team) return row;
    return -1;
}

FloatingDialogRequest TaskTypeDialog::Beside()
{
    return RequestBeside(*this, 2, 10);
}

void TaskTypeDialog::OnSelectionChanged()
{
    if (TaskHandler* selected = list_.GetSelected())
        PublishEvent(new TaskSelectedEvent(selected->GetTaskType()));
    UpdateButtons();
}

void TaskTypeDialog::New()
{
    // A second run would replace newTeam_ and delete the work team that the editor is still
    // showing.
    if (creating_) return;
    creating_ = 1;
    UpdateButtons();
    // The editor gets a raw pointer, so newTeam_ has to keep the object alive until it is settled.
    // Until then it is neither in TaskTypeList nor in the rows.
    newTeam_ = std::make_unique<TaskType>(0, "New", "New", 0);
    OpenWorkTeamEditor(newTeam_.get(), this, Beside(), 0);
}

void TaskTypeDialog::OnEditorClosed(DialogWorkTeamClosed*)
{
    // The event also arrives for editors on existing work teams, where there is nothing to settle.
    if (!creating_) return;
    SettleNewTaskType();
    UpdateButtons();
}

void TaskTypeDialog::SettleNewTaskType()
{
    if (!creating_) return;
    // Cleared before anything else, so that a later or nested call returns at once and the work
    // team is settled only once.
    creating_ = 0;
    // Stored by OK, or by an Apply before the editor was cancelled or turned to another team.
    TaskType* team = SettleNewEntry(newTeam_, TaskTypeList);
    // A null result means the new work team was not kept. Without a window, as in the destructor,
    // there is no list to add a row to.
    if (!team || !GetSafeHwnd()) return;
    handlers_.push_back(std::make_unique<TaskHandler>(team));
    list_.AddObject(handlers_.back().get());
    list_.Select(handlers_.back().get());
}

void TaskTypeDialog::Edit()
{
    TaskHandler* selected = list_.GetSelected();
    if (!selected) return;
    OpenWorkTeamEditor(selected->GetTaskType(), this, Beside(), 1);
}

void TaskTypeDialog::Delete()
{
    TaskHandler* selected = list_.GetSelected();
    if (!selected) return;
    TaskType* team = selected->GetTaskType();
    // On a false answer the row and its handler stay as they were.
    if (!HideCatalogueEntry(*team, team->GetTitle(), &UpdateTaskType, "work team")) return;
    // The row is removed before its handler is destroyed, because the list holds only a pointer to
    // the handler.
    const auto row = static_cast<int>(list_.SendMessage(LB_GETCURSEL, 0, 0));
    list_.RemoveAt(row);
    std::erase_if(handlers_, [selected](const auto& handler) { return handler.get() == selected; });
    UpdateButtons();
}

void TaskTypeDialog::RepaintFor(const TaskType* team)
{
    if (RowOf(team) >= 0) list_.InvalidateBox();
}

void TaskTypeDialog::OnAttributesChanged(TaskAttributesChangedEvent* event)
{
    RepaintFor(event->GetTaskType());
}

void TaskTypeDialog::OnTaskReleased(TaskReleasedEvent* event)
{
    RepaintFor(event->GetTaskType());
}

void TaskTypeDialog::OnTaskApplied(TaskAppliedEvent* event)
{
    RepaintFor(event->GetTaskType());
}

void TaskTypeDialog::OnEditing(TaskTypeEditingEvent* event)
{
    const int row = RowOf(event->GetTaskType());
    if (row < 0) return;
    // Selecting the row makes UpdateButtons judge the work team the event is about. With editing 1
    // the flag set next disables Delete, and with 0 it allows it again.
    list_.SelectAt(row);
    list_.At(row)->SetEditing(event->IsEditing());
    UpdateButtons();
}

void TaskTypeDialog::OnCancel()
{
    DestroyWindow();
}

LRESULT TaskTypeDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Runs before the base class handles the message, while the window and its list still exist.
    if (message == WM_DESTROY) CloseDown();
    return CDialog::WindowProc(message, wParam, lParam);
}

void TaskTypeDialog::CloseDown()
{
    PublishEvent(new WindowCloseDownEvent(this));
    // An editor that another window opened keeps showing the new work team: it goes now, while the
    // catalogue still owns that work team.
    if (creating_) {
        const ModeLessDialogWorkTeam* editor = DialogWorkTeamHandler::Instance().GetEditor();
        // An editor that shows an existing work team is left alone here; only one holding a
        // pointer to newTeam_ has to go.
        if (editor && editor->GetTaskType() == newTeam_.get())
            DialogWorkTeamHandler::Instance().CloseEditor();
    }
    // If closing the editor has already settled the work team through OnEditorClosed, creating_ is
    // 0 and this call does nothing.
    SettleNewTaskType();
}

void TaskTypeDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(HelpTopic, HELP_CONTEXTPOPUP);
}
