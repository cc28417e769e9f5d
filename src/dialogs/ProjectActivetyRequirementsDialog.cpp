/*
 * Runs the modeless window in which the competence requirements of one activity are edited. Open
 * looks for a dialog already showing the activity and otherwise creates one, whose constructor
 * ties the list box to the editor's handles, subscribes to the events that can end the dialog and
 * creates the window. Drops and removals touch only the rows, the handles and modified_; OnOK has
 * the editor apply them. Closing goes through DestroyWindow, after which the dialog no longer
 * exists, so it must be the last step of a method.
 */
#include "dialogs/ProjectActivetyRequirementsDialog.h"

#include "app/CatalogueEvents.h"
#include "commands/activities/PlanRemoveProjectActivityEvent.h"
#include "commands/activities/TemplateRemoveProjectActivityEvent.h"
#include "commands/composite/PlanChangedEvent.h"
#include "commands/projects/DeleteProjectEvent.h"
#include "core/events/ClosePlanEvent.h"
#include "core/events/CloseTemplatePlanEvent.h"
#include "core/events/EventBus.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "dialogs/HeldCompetence.h"
#include "dialogs/RequirementEditor.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/DataExchange.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPlacement.h"

#include <string>

namespace
{
// For the controls the Tab key stops at; the statics leave it out.
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
using D = ProjectActivetyRequirementsDialog;
// Positions and sizes are in dialog units. LBS_NOTIFY is needed for selection changes to reach
// OnSelectionChanged, and the window style has no WS_VISIBLE, so the window stays hidden until the
// constructor shows it.
const DialogTemplate requirements{
    WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Competence Requirements",
    0,
    0,
    191,
    165,
    "MS Sans Serif",
    8,
    {{D::ListId, "LISTBOX", "",
      tab | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_GROUP, 7,
      7, 120, 80},
     {D::CatalogueId, "BUTTON", "&Open competence catalogue...", tab, 7, 92, 120, 14},
     {D::RemoveId, "BUTTON", "&Remove", tab, 134, 7, 50, 14},
     {-1, "STATIC", "Open the Competence Catalogue and drag competences onto the 'Competencies' list.\n\n",
      WS_VISIBLE | SS_LEFT, 7, 114, 177, 17},
     {-1, "STATIC", "", WS_VISIBLE | SS_ETCHEDHORZ, 7, 136, 177, 1},
     {IDOK, "BUTTON", "OK", tab | BS_DEFPUSHBUTTON, 27, 144, 50, 14},
     {IDCANCEL, "BUTTON", "Cancel", tab, 81, 144, 50, 14},
     {D::HelpId, "BUTTON", "Help", tab, 135, 144, 50, 14}}};

// Called while the CDialog base is being initialised, before the dialog's own members exist, so it
// uses only constants.
const DialogTemplate* Registered()
{
    return RegisteredDialogTemplate(static_cast<int>(ProjectActivetyRequirementsDialog::TemplateId),
                                    requirements);
}

// Carries the list box's notice of a drop back to the dialog. The list box owns this object and is
// itself a member of the dialog, so the plain pointer does not outlive its dialog.
class QualificationOnDroppedAction : public ProjectActivityCompetenceListBox::OnDroppedAction
{
public:
    explicit QualificationOnDroppedAction(ProjectActivetyRequirementsDialog* dialog) : dialog_(dialog) {}
    void Dropped() override { dialog_->Dropped(); }

private:
    ProjectActivetyRequirementsDialog* dialog_;
};

// An activity B of project A gets the caption "A - B competence requirements". If the activity
// already has a dialog, that one is brought to the front and keeps its own drop target; the one
// passed in is destroyed on return.
template <class TimeT>
void Open(ProjectActivity<TimeT>* activity, std::unique_ptr<CompetenceListDropTarget> target)
{
    if (ProjectActivetyRequirementsDialog* open = ProjectActivetyRequirementsDialog::FindOpen(activity)) {
        open->ShowWindow(SW_SHOW);
        SetForegroundWindow(open->GetSafeHwnd());
        return;
    }
    std::string caption = activity->GetProject()->GetDisplayName().Chars();
    caption += " - ";
    caption += activity->Title();
    caption += " competence requirements";
    // The pointer is not kept: the dialog deletes itself with its window, and later calls find it
    // among the event subscribers.
    new ProjectActivetyRequirementsDialog(caption.c_str(), new RequirementEditor<TimeT>(activity),
                                          std::move(target));
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(ProjectActivetyRequirementsDialog, CDialog)
    ON_LBN_SELCHANGE(ProjectActivetyRequirementsDialog::ListId, OnSelectionChanged)
    ON_BN_CLICKED(ProjectActivetyRequirementsDialog::CatalogueId, OnOpenCatalogue)
    ON_BN_CLICKED(ProjectActivetyRequirementsDialog::RemoveId, OnRemove)
    ON_COMMAND(ProjectActivetyRequirementsDialog::HelpId, OnHelp)
    ON_MESSAGE(WM_KEYDOWN, OnKeyDown)
END_MESSAGE_MAP()
// clang-format on

ProjectActivetyRequirementsDialog::ProjectActivetyRequirementsDialog(
    const char* caption, RequirementEditorBase* editor, std::unique_ptr<CompetenceListDropTarget> target)
    : CDialog(Registered(), nullptr), editor_(editor),
      list_(this, &editor->GetHandles(), std::make_unique<QualificationOnDroppedAction>(this)),
      caption_(caption)
{
    // The target is only stored here, because the list box has no window to register it for until
    // OnInitDialog. The list also points at the editor's handles; editor_ is declared before
    // list_, so it is destroyed after it and the handles outlast the rows.
    list_.SetDropTarget(std::move(target));
    // The window is modeless, so the plan can change under it. Each entry ties one event type to
    // its handler below; removals that publish no event are caught by CloseIfGone after a command.
    AddEntry(new TypedOnEventEntry<ProjectActivetyRequirementsDialog, ClosePlanEvent>(
        this, &ProjectActivetyRequirementsDialog::OnClosePlan));
    AddEntry(new TypedOnEventEntry<ProjectActivetyRequirementsDialog, CloseTemplatePlanEvent>(
        this, &ProjectActivetyRequirementsDialog::OnCloseTemplatePlan));
    AddEntry(new TypedOnEventEntry<ProjectActivetyRequirementsDialog, DeleteProjectEvent>(
        this, &ProjectActivetyRequirementsDialog::OnDeleteProject));
    AddEntry(new TypedOnEventEntry<ProjectActivetyRequirementsDialog, PlanRemoveProjectActivityEvent>(
        this, &ProjectActivetyRequirementsDialog::OnPlanRemoveActivity));
    AddEntry(new TypedOnEventEntry<ProjectActivetyRequirementsDialog, TemplateRemoveProjectActivityEvent>(
        this, &ProjectActivetyRequirementsDialog::OnTemplateRemoveActivity));
    AddEntry(new TypedOnEventEntry<ProjectActivetyRequirementsDialog, PlanChangedEvent>(
        this, &ProjectActivetyRequirementsDialog::OnPlanChanged));
    // OnInitDialog runs inside this call, so the drop target, the caption and the editor must be
    // in place before it.
    Create(nullptr);
    ShowWindow(SW_SHOW);
}

// Walks the event subscribers and picks out the dialogs by their type, so no separate list of open
// dialogs has to be kept in step. A dialog without a window is passed over before its editor is
// asked.
template <class Match>
ProjectActivetyRequirementsDialog* ProjectActivetyRequirementsDialog::FindOpenWhere(Match match)
{
    for (EventSubscriber* subscriber : GetEventSubscribers().Items())
        if (auto* dialog = dynamic_cast<ProjectActivetyRequirementsDialog*>(subscriber))
            if (dialog->GetSafeHwnd() && match(*dialog->editor_)) return dialog;
    return nullptr;
}

// Compares addresses only and does not follow the pointer, which is why one function serves
// activities of both time types.
ProjectActivetyRequirementsDialog* ProjectActivetyRequirementsDialog::FindOpen(const void* activity)
{
    return FindOpenWhere(
        [activity](RequirementEditorBase& editor) { return editor.GetActivityKey() == activity; });
}

// Asks the editors' handles, not the list boxes, so a row that DropHandle showed without adding it
// to the handles does not count.
bool ProjectActivetyRequirementsDialog::AnyHoldsCompetence(const Qualification* competence)
{
    return FindOpenWhere([competence](RequirementEditorBase& editor) {
               return RowsHoldCompetence(editor.GetHandles(), competence);
           }) != nullptr;
}

void ProjectActivetyRequirementsDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    // Binds list_ to the control's window; until then the list has no box to fill or register.
    DDX_Control(exchange, ListId, list_);
}

BOOL ProjectActivetyRequirementsDialog::OnInitDialog()
{
    // The base call runs DoDataExchange, so it must come before everything that uses list_.
    // UpdateButtons follows Fill and leaves OK disabled, as modified_ is still 0.
    CDialog::OnInitDialog();
    list_.RegisterDropTarget();
    list_.Fill();
    UpdateButtons();
    SetWindowText(caption_.Chars());
    // Over the middle of the main window, where there is one.
    if (CWnd* main = AfxGetMainWnd(); main && main->GetSafeHwnd()) {
        RECT owner{};
        RECT own{};
        main->GetWindowRect(&owner);
        GetWindowRect(&own);
        // Both owner edges less the own size, halved, give the centred corner: an owner from 100
        // to 900 and a width of 300 give (100 + 900 - 300) / 2 = 350, which leaves 250 on either
        // side.
        const LONG width = own.right - own.left;
        const LONG height = own.bottom - own.top;
        ::MoveWindow(GetSafeHwnd(), static_cast<int>((owner.left + owner.right - width) / 2),
                     static_cast<int>((owner.top + owner.bottom - height) / 2), static_cast<int>(width),
                     static_cast<int>(height), FALSE);
    }
    // TRUE lets Windows set the focus to the first control.
    return TRUE;
}

// Remove depends on the selection and OK on modified_. Both are worked out afresh, so a step that
// changes either has to call this afterwards.
void ProjectActivetyRequirementsDialog::UpdateButtons()
{
    ::EnableWindow(GetDlgItem(RemoveId), list_.GetSelected() != nullptr);
    ::EnableWindow(GetDlgItem(IDOK), modified_ != 0);
}

// The list box calls this once the new row is in place and, for a dropped competence, selected, so
// Remove is enabled too. modified_ is not set back: dropping a competence and removing it again
// leaves OK enabled.
void ProjectActivetyRequirementsDialog::Dropped()
{
    modified_ = 1;
    UpdateButtons();
}

void ProjectActivetyRequirementsDialog::OnRemove()
{
    PACompetenceRequirementHandle* handle = list_.GetSelected();
    if (!handle) return;
    // The row holds a plain pointer and the editor's list owns the handle, so the handle is still
    // there for the next call after its row is gone.
    list_.Remove(handle);
    handle->Remove();
    modified_ = 1;
    UpdateButtons();
}

// Only asks for the catalogue, by publishing an event. The first four values are this window's
// edges in screen coordinates: left, top, right, bottom.
void ProjectActivetyRequirementsDialog::OnOpenCatalogue()
{
    RECT own{};
    GetWindowRect(&own);
    FloatingDialogRequest request;
    request.values[0] = static_cast<int>(own.left);
    request.values[1] = static_cast<int>(own.top);
    request.values[2] = static_cast<int>(own.right);
    request.values[3] = static_cast<int>(own.bottom);
    request.values[4] = 1;
    request.values[5] = 10;
    PublishEvent(new ActivateCompetenceCataloqueEvent(request));
}

void ProjectActivetyRequirementsDialog::OnOK()
{
    // Rows over an activity that has left its plan would build commands on it.
    if (editor_->IsInPlan()) editor_->Apply();
    // The base OnOK is not called, since EndDialog is meant for modal dialogs and would leave a
    // modeless window undestroyed. Applying has to come first because the editor is deleted along
    // with the dialog here.
    DestroyWindow();
}

// The unapplied rows vanish with the editor. As in OnOK, the window is destroyed directly instead
// of through the base method.
void ProjectActivetyRequirementsDialog::OnCancel()
{
    DestroyWindow();
}

// Topic 186 as a context help request, as the other dialogs' Help buttons.
void ProjectActivetyRequirementsDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(186, HELP_CONTEXTPOPUP);
}

// Does nothing without a window. Otherwise the dialog is deleted when DestroyWindow returns, so a
// caller must not touch a member afterwards.
void ProjectActivetyRequirementsDialog::CloseNow()
{
    if (GetSafeHwnd()) DestroyWindow();
}

// Reached after each command done, undone or redone, so it must leave the dialog alone while the
// activity is still in its plan.
void ProjectActivetyRequirementsDialog::CloseIfGone()
{
    if (GetSafeHwnd() && !editor_->IsInPlan()) CloseNow();
}

// Shared by both activity removal events. Dialogs of other activities get the same event and stay
// open, as their key differs.
void ProjectActivetyRequirementsDialog::CloseFor(const void* activity)
{
    if (activity == editor_->GetActivityKey()) CloseNow();
}

// The event is not examined, so this closes the dialog whichever plan its activity belongs to.
void ProjectActivetyRequirementsDialog::OnClosePlan(ClosePlanEvent*)
{
    CloseNow();
}

// Unlike OnClosePlan this compares the plan, so closing one template leaves the dialogs of other
// plans open.
void ProjectActivetyRequirementsDialog::OnCloseTemplatePlan(CloseTemplatePlanEvent* event)
{
    if (event->GetPlan() == editor_->GetPlanKey()) CloseNow();
}

// A change of the whole plan may have taken the activity or its project out without a word.
void ProjectActivetyRequirementsDialog::OnPlanChanged(PlanChangedEvent* event)
{
    if (event->GetPlan() == editor_->GetPlanKey() && !editor_->IsInPlan()) CloseNow();
}

// The event names the project and not its activities, so the match is on the project the editor
// reports.
void ProjectActivetyRequirementsDialog::OnDeleteProject(DeleteProjectEvent* event)
{
    if (event->GetProject() == editor_->GetProjectKey()) CloseNow();
}

void ProjectActivetyRequirementsDialog::OnPlanRemoveActivity(PlanRemoveProjectActivityEvent* event)
{
    CloseFor(event->GetActivity());
}

void ProjectActivetyRequirementsDialog::OnTemplateRemoveActivity(TemplateRemoveProjectActivityEvent* event)
{
    CloseFor(event->GetActivity());
}

// The two overloads keep the Open template, and with it RequirementEditor, inside this source; the
// time type follows from the argument.
void OpenRequirementsDialog(ProjectActivity<Time>* activity, std::unique_ptr<CompetenceListDropTarget> target)
{
    Open(activity, std::move(target));
}

void OpenRequirementsDialog(ProjectActivity<TimeSpan>* activity,
                            std::unique_ptr<CompetenceListDropTarget> target)
{
    Open(activity, std::move(target));
}
