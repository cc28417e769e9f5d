/*
 * Keeps a modeless window in step with the open plan's projects. The constructor subscribes to
 * events, then creates the window, which fills its list through the chosen filter. New and
 * DeleteSelected only issue commands; the rows change when the matching event comes back. Each row
 * points to a handler owned by handlers_, so a row has to go before its handler does. Events
 * during a command note the touched project, and the repaint waits until the command is over.
 */
#include "app/dialogs/ProjectListDialog.h"

#include "app/ProjectSelectedEvent.h"
#include "app/WindowCloseDownEvent.h"
#include "app/dialogs/SaveProjectAsTemplateCommand.h"
#include "app/settings/Options.h"
#include "app/settings/ProjectOptions.h"
#include "commands/activities/PlanActivityRequirementsChangedEvent.h"
#include "commands/assignments/PlanDropAssignmentEvent.h"
#include "commands/projects/CreateProjectCommand.h"
#include "commands/projects/DeleteProjectCommand.h"
#include "commands/projects/DeleteProjectEvent.h"
#include "commands/projects/ProjectListChangedEvent.h"
#include "core/events/ClosePlanEvent.h"
#include "core/events/CreateProjectEvent.h"
#include "core/events/EventBus.h"
#include "core/events/PlanAddTaskEvent.h"
#include "core/events/PlanRemoveTaskEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/projects/ProgressManager.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "dialogs/ModalProjectPropertySheet.h"
#include "dialogs/ProjectAttribChangedEvent.h"
#include "dialogs/ProjectPropertySheetHandler.h"
#include "dialogs/ProjectSearchDialog.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowPos.h"
#include "printing/RequestPreviewEvent.h"
#include "printing/RequestPrintEvent.h"
#include "views/drawing/PrintJobFactory.h"
#include "views/planview/PlanEditModeEvent.h"
#include "views/planview/PlanProjectModeManager.h"
#include "views/planview/ProjectModeEvent.h"
#include "views/planview/TogglePertModeEvent.h"

#include <algorithm>

namespace
{
using D = ProjectListDialog;
constexpr DWORD tab = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD label = WS_VISIBLE | SS_LEFT;
constexpr DWORD check = tab | BS_AUTOCHECKBOX;
// Positions and sizes are in dialog units. The thick frame lets the user resize the window, which
// OnSize answers by moving the buttons and stretching the list. The mark header lacks WS_VISIBLE
// and so starts hidden.
const DialogTemplate projects{
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME,
    "Projects",
    0,
    0,
    342,
    316,
    "MS Sans Serif",
    8,
    {{D::SelectLabelId, "STATIC", "Select", label, 14, 8, 28, 8},
     {D::FilterId, "COMBOBOX", "", tab | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_GROUP, 48, 6, 90, 60},
     {D::MarkHeaderId, "STATIC", "Static", SS_LEFT, 4, 22, 9, 8},
     {D::ShortHeaderId, "BUTTON", "Short", tab, 14, 22, 33, 12},
     {D::TitleHeaderId, "BUTTON", "Title", tab, 48, 22, 110, 12},
     {D::ColourHeaderId, "BUTTON", "Color", tab, 159, 22, 24, 12},
     {D::WeekHeaderId, "BUTTON", "Week", tab, 184, 22, 22, 12},
     {D::PlanHeaderId, "BUTTON", "Plan", tab, 207, 22, 22, 12},
     {D::RestHeaderId, "BUTTON", "Rest", tab, 230, 22, 22, 12},
     {D::ListId, "LISTBOX", "",
      tab | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_GROUP, 4,
      35, 250, 274},
     {D::NewId, "BUTTON", "&New", tab | WS_GROUP, 262, 35, 72, 14},
     {D::EditId, "BUTTON", "&Edit", tab | BS_DEFPUSHBUTTON, 262, 52, 72, 14},
     {D::DeleteId, "BUTTON", "&Delete", tab, 262, 69, 72, 14},
     {D::SearchId, "BUTTON", "&Search", tab, 262, 86, 72, 14},
     {D::TemplateButtonId, "BUTTON", "As &Template", tab, 262, 103, 72, 14},
     {D::PenId, "BUTTON", "Pen", check, 262, 127, 72, 14},
     {D::PertId, "BUTTON", "Pert", check, 262, 144, 72, 14},
     {D::ProgressId, "BUTTON", "Progress", check, 262, 161, 72, 14},
     {D::PrintId, "BUTTON", "Print", tab, 262, 185, 72, 14},
     {D::PreviewId, "BUTTON", "Preview", tab, 262, 202, 72, 14},
     {IDCANCEL, "BUTTON", "&Close", tab, 262, 278, 72, 14},
     {D::HelpId, "BUTTON", "Help", tab, 262, 295, 72, 14}}};

// The buttons that follow the window's right edge, in the template's order.
constexpr int movingButtons[] = {D::NewId, D::EditId, D::DeleteId,   D::SearchId, D::TemplateButtonId,
                                 D::PenId, D::PertId, D::ProgressId, D::PrintId,  D::PreviewId,
                                 IDCANCEL, D::HelpId};

// A name that does not fit is cut to size - 1 characters and still ends in a null.
void WriteName(ProjectSelector* selector, char* buffer, int size)
{
    std::snprintf(buffer, static_cast<size_t>(size), "%s", selector->GetName().Chars());
}

// With previous set, the item's previous activity is preferred and the current one is the
// fallback. Null means that there is no item, no activity or no project behind it.
Project<Time>* ProjectOf(const PlanItem<Task, Resource, Time>* item, bool previous)
{
    if (!item) return nullptr;
    ProjectActivity<Time>* activity = previous ? item->GetPreviousProjectActivity() : nullptr;
    if (!activity) activity = item->GetProjectActivity();
    return activity ? activity->GetProject() : nullptr;
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(ProjectListDialog, CDialog)
    ON_WM_SIZE()
    ON_MESSAGE(WM_MOVE, OnMoved)
    ON_CBN_SELCHANGE(ProjectListDialog::FilterId, OnFilterChanged)
    ON_BN_CLICKED(ProjectListDialog::ShortHeaderId, SortByShortTitle)
    ON_BN_CLICKED(ProjectListDialog::TitleHeaderId, SortByTitle)
    ON_BN_CLICKED(ProjectListDialog::WeekHeaderId, SortByWeek)
    ON_BN_CLICKED(ProjectListDialog::NewId, New)
    ON_BN_CLICKED(ProjectListDialog::EditId, EditSelected)
    ON_BN_CLICKED(ProjectListDialog::DeleteId, DeleteSelected)
    ON_BN_CLICKED(ProjectListDialog::SearchId, Search)
    ON_BN_CLICKED(ProjectListDialog::TemplateButtonId, SaveSelectedAsTemplate)
    ON_BN_CLICKED(ProjectListDialog::PenId, OnPen)
    ON_BN_CLICKED(ProjectListDialog::PertId, OnPert)
    ON_BN_CLICKED(ProjectListDialog::ProgressId, OnProgress)
    ON_BN_CLICKED(ProjectListDialog::PrintId, OnPrint)
    ON_BN_CLICKED(ProjectListDialog::PreviewId, OnPreview)
    ON_LBN_SELCHANGE(ProjectListDialog::ListId, OnSelectionChanged)
    ON_COMMAND(ProjectListDialog::HelpId, OnHelp)
END_MESSAGE_MAP()
// clang-format on

ProjectListDialog::ProjectListDialog(FloatingDialogServerBase* server)
    : CDialog(RegisteredDialogTemplate(static_cast<int>(TemplateId), projects), nullptr),
      FloatingDialog(server), filter_(this, FilterId, Representation<ProjectSelector>(&WriteName)),
      list_(this, this), projectList_(GetActualPlan() ? &GetActualPlan()->GetProjectList() : nullptr)
{
    // The combo box is given bare pointers to these selectors, so they have to live as long as it
    // does; selectors_ is declared before filter_ and is therefore destroyed after it.
    selectors_.push_back(std::make_unique<ProjectSelectorAll>());
    selectors_.push_back(std::make_unique<ProjectSelectorNotPlanned>());
    selectors_.push_back(std::make_unique<ProjectSelectorPlanned>());
    using Self = ProjectListDialog;
    AddEntry(new TypedOnEventEntry<Self, ProjectAttribChangedEvent>(this, &Self::OnProjectAttribChanged));
    AddEntry(new TypedOnEventEntry<Self, ProjectModeEvent>(this, &Self::OnProjectMode));
    AddEntry(new TypedOnEventEntry<Self, ClosePlanEvent>(this, &Self::OnClosePlan));
    AddEntry(new TypedOnEventEntry<Self, CreateProjectEvent>(this, &Self::OnCreateProject));
    AddEntry(new TypedOnEventEntry<Self, DeleteProjectEvent>(this, &Self::OnDeleteProject));
    AddEntry(new TypedOnEventEntry<Self, ProjectListChangedEvent>(this, &Self::OnProjectListChanged));
    AddEntry(new TypedOnEventEntry<Self, PlanAddTaskEvent>(this, &Self::OnPlanAddTask));
    AddEntry(new TypedOnEventEntry<Self, PlanRemoveTaskEvent>(this, &Self::OnPlanRemoveTask));
    AddEntry(new TypedOnEventEntry<Self, PlanDropAssignmentEvent>(this, &Self::OnPlanDropAssignment));
    AddEntry(new TypedOnEventEntry<Self, PlanActivityRequirementsChangedEvent>(
        this, &Self::OnActivityRequirementsChanged));
    // The columns have to be there before Create, because OnInitDialog runs inside it and already
    // fills the list.
    list_.AddColumns();
    // Size and move messages arrive while the window is still being built; as long as this is 1,
    // OnSize and OnMoved do not overwrite the stored placement.
    initialising_ = 1;
    // Without a plan, or when creation fails, the object stays without a window handle, which
    // CreateProjectListDialog takes as failure.
    if (!projectList_ || !Create(nullptr)) return;
    ShowWindow(SW_SHOW);
}

ProjectListDialog::~ProjectListDialog() = default;

void ProjectListDialog::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    filter_.Attach(exchange);
}

BOOL ProjectListDialog::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches filter_ to its control; the selectors can
    // be added only after that.
    CDialog::OnInitDialog();
    list_.SubclassWindow(GetDlgItem(ListId));
    for (const auto& selector : selectors_)
        filter_.Add(selector.get());
    // FillList reads the selected filter, so one is chosen first.
    filter_.SelectAt(0);
    // The bare caption is kept because UpdateCaption replaces the window text; building on the
    // current text would append one count after another.
    templateCaption_ = GetWindowText();
    FillList();
    // This follows FillList, since it may select a row, and precedes UpdateButtons, which depends
    // on the selection.
    SyncModeButtons();
    UpdateButtons();
    // An empty rectangle counts as no stored placement and leaves the template's size and
    // position. Otherwise the position and the height are restored, while the width stays as it
    // is.
    const RECT stored = GetOptions().GetProjectListPos();
    if (stored.right > stored.left && stored.bottom > stored.top) {
        RECT window{};
        GetWindowRect(&window);
        const int storedHeight = static_cast<int>(stored.bottom - stored.top);
        // OnSize is still switched off here, so the list has to be stretched by hand. With a
        // window 500 high and a stored height of 620, the change is 120 and the list grows by 120;
        // a smaller stored height shrinks it.
        const int heightChange = storedHeight - static_cast<int>(window.bottom - window.top);
        SetWindowPos(nullptr, static_cast<int>(stored.left), static_cast<int>(stored.top),
                     static_cast<int>(window.right - window.left), storedHeight,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        RECT box{};
        ::GetWindowRect(list_.GetSafeHwnd(), &box);
        ::SetWindowPos(list_.GetSafeHwnd(), nullptr, 0, 0, static_cast<int>(box.right - box.left),
                       static_cast<int>(box.bottom - box.top) + heightChange,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    initialising_ = 0;
    // The client size is measured after the placement is restored, as OnSize works with
    // differences from the last size it laid out.
    RECT client{};
    GetClientRect(&client);
    lastClientWidth_ = static_cast<int>(client.right - client.left);
    lastClientHeight_ = static_cast<int>(client.bottom - client.top);
    return TRUE;
}

// A null insert-after handle means the top of the Z order. As neither SWP_NOZORDER nor
// SWP_NOACTIVATE is given, the window is raised and activated without being moved or resized.
void ProjectListDialog::ActivateDialog(const FloatingDialogRequest&)
{
    SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void ProjectListDialog::CloseDialog()
{
    OnCancel();
}

// A modeless dialog is ended by DestroyWindow, not EndDialog. The event goes out while the window
// still exists. Destroying the window leads to PostNcDestroy, which deletes this object, so
// nothing may use a member after that call.
void ProjectListDialog::OnCancel()
{
    if (!GetSafeHwnd()) return;
    PublishEvent(new WindowCloseDownEvent(this));
    DestroyWindow();
}

// The last call the window makes on the object: it leaves the server first, while it is still
// whole, and then frees itself.
void ProjectListDialog::PostNcDestroy()
{
    DetachFromServer();
    delete this;
}

// The close is posted because the callers are event handlers of this very object; closing at once
// would delete it while its handler is still running. The message takes the same way as a click on
// Close and ends in OnCancel.
void ProjectListDialog::PostClose()
{
    PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

bool ProjectListDialog::CanChangeProject(const Project<Time>& project)
{
    const Range<Time>& period = project.GetPeriod();
    // A period with a missing end, or one whose end lies before its start, counts as unset.
    const bool set = period.From().IsSet() && period.To().IsSet() && !(period.To() < period.From());
    if (!set) return true;
    ActualPlan* plan = GetActualPlan();
    if (!plan) return true;
    const Range<Time>& open = plan->GetPeriod();
    // Both limits are inclusive. With a plan from day 10 to day 50, a project from 10 to 50
    // passes, while 9 to 20 and 40 to 51 fail.
    return !(period.From() < open.From()) && !(open.To() < period.To());
}

// Gives null without a selection and also without a window, so callers need no check of their own
// before asking.
Project<Time>* ProjectListDialog::GetSelectedProject()
{
    ProjectHandler* handler = list_.GetSafeHwnd() ? list_.GetSelected() : nullptr;
    return handler ? handler->project : nullptr;
}

int ProjectListDialog::CanChangeSelected()
{
    Project<Time>* project = GetSelectedProject();
    return project && CanChangeProject(*project) ? 1 : 0;
}

// The handler is stored before the list gets its address. The vector holds pointers, so its growth
// moves only the owners and the addresses in the rows stay valid. There is no check for a second
// row of the same project; Search looks for one before it calls this.
ProjectHandler* ProjectListDialog::AddRow(Project<Time>* project)
{
    handlers_.push_back(std::make_unique<ProjectHandler>(ProjectHandler{project}));
    ProjectHandler* handler = handlers_.back().get();
    list_.AddObject(handler);
    return handler;
}

// Looks through the rows, not the plan's projects, so a project hidden by the filter gives null.
ProjectHandler* ProjectListDialog::RowOf(const Project<Time>* project)
{
    for (int i = 0; i < list_.GetRowCount(); ++i)
        if (ProjectHandler* handler = list_.At(i); handler && handler->project == project) return handler;
    return nullptr;
}

// Only appends, so a refill needs ClearList first. Rows follow the order of the project list, and
// an earlier sort does not survive a refill. Without a selected filter every project is taken.
void ProjectListDialog::FillList()
{
    if (!projectList_) return;
    ProjectSelector* selector = filter_.GetSelected();
    for (Project<Time>* project : *projectList_)
        if (!selector || selector->Accept(project)) AddRow(project);
    UpdateCaption();
}

// The rows go first because they point to the handlers freed in the next step.
void ProjectListDialog::ClearList()
{
    list_.Clear();
    handlers_.clear();
}

// Counts the listed rows, not the plan's projects: if 5 of 12 pass the filter, the caption reads
// "Projects (number of 5)".
void ProjectListDialog::UpdateCaption()
{
    SetWindowText((templateCaption_ + " (number of " + std::to_string(handlers_.size()) + ")").c_str());
}

// Two rules apply: the first group needs just a selection, while deleting and saving as a template
// also need the project's period to lie within the plan's. It has to run after whatever changes
// the selection or a period.
void ProjectListDialog::UpdateButtons()
{
    Project<Time>* project = GetSelectedProject();
    const BOOL selected = project != nullptr;
    const BOOL changeable = CanChangeSelected();
    for (int id : {EditId, PenId, PertId, ProgressId, PrintId, PreviewId})
        ::EnableWindow(GetDlgItem(id), selected);
    for (int id : {DeleteId, TemplateButtonId})
        ::EnableWindow(GetDlgItem(id), changeable);
}

// An empty selection is published too, with a null project, so that subscribers learn that none is
// selected any more.
void ProjectListDialog::PublishSelection()
{
    PublishEvent(new ProjectSelectedEvent(GetSelectedProject()));
    UpdateButtons();
}

int ProjectListDialog::IsChecked(int id)
{
    return ::SendMessage(GetDlgItem(id), BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void ProjectListDialog::SetCheck(int id, int on)
{
    ::SendMessage(GetDlgItem(id), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

// Takes over modes that were switched on before this window opened. The PERT project's row is
// selected if the filter shows it; otherwise the selection stays as it was.
void ProjectListDialog::SyncModeButtons()
{
    PlanProjectModeManager& modes = GetPlanProjectModeManager();
    if (Project<Time>* project = modes.PertModeProject()) SelectProjectRow(project);
    SetCheck(PertId, modes.IsPertMode());
    SetCheck(PenId, modes.IsPlanPenModeOn());
    SetCheck(ProgressId, GetProgressManager().IsShowingProgress());
}

void ProjectListDialog::SelectProjectRow(Project<Time>* project)
{
    if (ProjectHandler* handler = RowOf(project)) list_.Select(handler);
}

// Runs after a command is done, undone or redone; the matching hooks before it reset the pointer.
// The pointer is only compared with those of the rows, not followed, so it may name a project that
// the command has deleted.
void ProjectListDialog::RepaintTouchedProject()
{
    if (touchedProject_ && list_.GetSafeHwnd() && RowOf(touchedProject_)) list_.InvalidateBox();
}

// The buttons are updated as well because a changed period can move the selected project into or
// out of the plan's period.
void ProjectListDialog::OnProjectAttribChanged(ProjectAttribChangedEvent* event)
{
    if (RowOf(event->GetProject())) list_.InvalidateBox();
    UpdateButtons();
}

// Only the event of the open plan closes the window; those of other plans are ignored.
void ProjectListDialog::OnProjectMode(ProjectModeEvent* event)
{
    ActualPlan* plan = GetActualPlan();
    if (plan && event->GetPlan() == PlanInstanceOf<Time>(plan)) PostClose();
}

void ProjectListDialog::OnClosePlan(ClosePlanEvent*)
{
    // The projects go with the plan before the window does: no row may paint one of them, and
    // nothing may reach the list until the posted close, even when another plan opens meanwhile.
    projectList_ = nullptr;
    ClearList();
    PostClose();
}

void ProjectListDialog::OnCreateProject(CreateProjectEvent* event)
{
    if (!projectList_) return;
    // The row is selected before PublishSelection, which reads the project back from the list.
    list_.Select(AddRow(event->GetProject()));
    PublishSelection();
    UpdateCaption();
}

// The project may have no row under the current filter; the selection, the caption and the check
// boxes are refreshed all the same.
void ProjectListDialog::OnDeleteProject(DeleteProjectEvent* event)
{
    if (ProjectHandler* handler = RowOf(event->GetProject())) {
        // The row is removed while its handler still exists; erasing the handler first would leave
        // the row with a dangling pointer.
        list_.Remove(handler);
        std::erase_if(handlers_, [handler](const auto& owned) { return owned.get() == handler; });
    }
    PublishSelection();
    UpdateCaption();
    // BM_SETCHECK sends no click, so clearing the marks runs none of OnPen, OnPert and OnProgress.
    for (int id : {PenId, PertId, ProgressId})
        SetCheck(id, 0);
}

// The refill drops the selection along with the old rows, hence the publishing at the end.
void ProjectListDialog::OnProjectListChanged(ProjectListChangedEvent*)
{
    if (!projectList_) return;
    ClearList();
    FillList();
    PublishSelection();
}

// An item without a project leaves the noted one alone; among several with a project, the last
// wins.
void ProjectListDialog::OnPlanAddTask(PlanAddTaskEvent* event)
{
    if (Project<Time>* project = ProjectOf(event->GetItem(), false)) touchedProject_ = project;
}

// For a removed task the previous activity is asked first, unlike in the handlers for added tasks
// and dropped assignments.
void ProjectListDialog::OnPlanRemoveTask(PlanRemoveTaskEvent* event)
{
    if (Project<Time>* project = ProjectOf(event->GetItem(), true)) touchedProject_ = project;
}

void ProjectListDialog::OnPlanDropAssignment(PlanDropAssignmentEvent* event)
{
    if (Project<Time>* project = ProjectOf(event->GetItem(), false)) touchedProject_ = project;
}

// The planned days count the requirements of the activities' items.
void ProjectListDialog::OnActivityRequirementsChanged(PlanActivityRequirementsChangedEvent* event)
{
    if (ProjectActivity<Time>* activity = event->GetActivity()) touchedProject_ = activity->GetProject();
}

// The old selection goes with the rows, so the buttons that need one are disabled until a row is
// chosen again.
void ProjectListDialog::OnFilterChanged()
{
    ClearList();
    FillList();
    UpdateButtons();
}

void ProjectListDialog::OnSelectionChanged()
{
    PublishSelection();
}

// Only the list is emptied, not handlers_ as in ClearList: the same handlers are put in order and
// then listed again, so no project is looked up or filtered anew.
void ProjectListDialog::Sort(const mygreater<ProjectHandler>& greater)
{
    SortProjectHandlers(handlers_, greater);
    list_.Clear();
    for (const auto& handler : handlers_)
        list_.AddObject(handler.get());
}

void ProjectListDialog::SortByShortTitle()
{
    // Compared as text, "10" comes before "9"; compared as numbers, it comes after. A single short
    // title that is not a number, such as "A7", makes the whole list sort as text.
    if (AllShortTitlesAreNumbers(handlers_))
        Sort(CompareNumbers());
    else
        Sort(CompareShortTitle());
}

void ProjectListDialog::SortByTitle()
{
    Sort(CompareLongTitle());
}

void ProjectListDialog::SortByWeek()
{
    Sort(CompareWeek());
}

void ProjectListDialog::New()
{
    ActualPlan* plan = GetActualPlan();
    if (!plan || !projectList_) return;
    // The project is built outside the list and held here, so cancelling the property sheet simply
    // destroys it.
    std::unique_ptr<Project<Time>> project = Project<Time>::ProjectEmpty(plan, projectList_);
    project->TitleRef().AssignChars("Project");
    project->ColorRef() = static_cast<int>(GetProjectOptions().GetDefaultColor());
    if (!RunModalProjectPropertySheet(project.get())) return;
    // release() gives up ownership to the command. The row is added by OnCreateProject when the
    // event arrives, not here.
    DoCommand(new CreateProjectCommand(projectList_, project.release()));
}

void ProjectListDialog::EditSelected()
{
    if (Project<Time>* project = GetSelectedProject()) ShowProjectPropertySheet(project, this);
}

// The rule is checked again because a call through ProjectListOwner does not pass the disabled
// button.
void ProjectListDialog::DeleteSelected()
{
    if (!projectList_ || !CanChangeSelected()) return;
    DoCommand(new DeleteProjectCommand(projectList_, GetSelectedProject()));
}

void ProjectListDialog::SaveSelectedAsTemplate()
{
    if (CanChangeSelected()) RunSaveProjectAsTemplate(GetSelectedProject());
}

// Brings the found project into view in up to three steps: an existing row is used, else a project
// of the plan that the filter hides gets a row, else a new project is made from the candidate's
// data.
void ProjectListDialog::Search()
{
    if (!projectList_) return;
    std::unique_ptr<ProjectCandidate> candidate = RunProjectSearch();
    // The plan may have closed while the search was open.
    if (!candidate || !GetSafeHwnd() || !projectList_) return;
    ProjectHandler* result = nullptr;
    // The candidate carries data and no project pointer, so the match goes by id.
    for (int i = 0; i < list_.GetRowCount() && !result; ++i)
        if (ProjectHandler* handler = list_.At(i); handler->project->GetId() == candidate->id)
            result = handler;
    if (!result) {
        auto listed =
            std::find_if(projectList_->begin(), projectList_->end(),
                         [&](const Project<Time>* project) { return project->GetId() == candidate->id; });
        Project<Time>* project = listed != projectList_->end() ? *listed : nullptr;
        if (!project) {
            // Reached only when the plan has no project with this id, which keeps the search from
            // adding a second one.
            project = new Project<Time>(GetActualPlan(), projectList_, candidate->id, candidate->shortTitle,
                                        candidate->title, candidate->site, static_cast<int>(candidate->color),
                                        candidate->manDays, candidate->plannedDays, 0);
            // The project goes straight into the list, without a CreateProjectCommand; its row
            // comes from AddRow below.
            projectList_->Append(project);
        }
        result = AddRow(project);
    }
    list_.Select(result);
    PublishSelection();
}

// An automatic check box has already flipped its mark when the click is reported, so the value
// read is the new state: a click on an empty box gives 1.
void ProjectListDialog::OnPen()
{
    PublishEvent(new PlanEditModeEvent(IsChecked(PenId)));
}

// Sends a plain toggle: unlike the pen event, it carries neither the state of the check box nor a
// project.
void ProjectListDialog::OnPert()
{
    PublishEvent(new TogglePertModeEvent);
}

// The restriction is set for the project selected at the moment of the click; a later change of
// the selection does not pass through here.
void ProjectListDialog::OnProgress()
{
    if (Project<Time>* project = GetSelectedProject())
        GetProgressManager().SetProjectRestriction(IsChecked(ProgressId), project);
}

void ProjectListDialog::OnPrint()
{
    if (Project<Time>* project = GetSelectedProject())
        PublishEvent(new RequestPrintEvent(CreateProjectPrintJob(project)));
}

// Uses the same job factory as OnPrint, but tells it that the job is for the preview.
void ProjectListDialog::OnPreview()
{
    if (Project<Time>* project = GetSelectedProject())
        PublishEvent(new RequestPreviewEvent(CreateProjectPrintJob(project, PrintUse::Preview)));
}

void ProjectListDialog::OnHelp()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(180, HELP_CONTEXTPOPUP);
}

// Stores the whole window rectangle in screen coordinates, the form in which OnInitDialog compares
// and restores it.
void ProjectListDialog::StorePlacement()
{
    RECT window{};
    GetWindowRect(&window);
    GetOptions().SetProjectListPos(window);
}

// A minimised window reports a position far off the screen, which must not become the stored one.
LRESULT ProjectListDialog::OnMoved(WPARAM, LPARAM)
{
    if (!initialising_ && GetSafeHwnd() && !IsIconic()) StorePlacement();
    return 0;
}

void ProjectListDialog::OnSize(UINT type, int width, int height)
{
    // Minimising and maximising leave the layout and the last client size untouched. The next
    // restored size is therefore compared with the size the controls were really laid out for.
    if (initialising_ || type != SIZE_RESTORED || !list_.GetSafeHwnd()) return;
    StorePlacement();
    // If the client width goes from 500 to 540, dx is 40: the buttons move 40 to the right and the
    // list becomes 40 wider. Shrinking gives negative values and works the same way.
    const int dx = width - lastClientWidth_;
    const int dy = height - lastClientHeight_;
    lastClientWidth_ = width;
    lastClientHeight_ = height;
    for (int id : movingButtons) {
        HWND button = GetDlgItem(id);
        RECT r{};
        ::GetWindowRect(button, &r);
        // GetWindowRect gives screen coordinates, but a child window is placed in its parent's
        // client coordinates, so the corner is converted before dx is added.
        POINT at{r.left, r.top};
        ScreenToClient(&at);
        ::SetWindowPos(button, nullptr, static_cast<int>(at.x) + dx, static_cast<int>(at.y), 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The list keeps its upper left corner and takes up both differences, which preserves its
    // distance to the buttons and to the lower edge.
    RECT box{};
    ::GetWindowRect(list_.GetSafeHwnd(), &box);
    ::SetWindowPos(list_.GetSafeHwnd(), nullptr, 0, 0, static_cast<int>(box.right - box.left) + dx,
                   static_cast<int>(box.bottom - box.top) + dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateButtons();
}

// The constructor does all the work of creating and showing the window; the request is not used.
int CreateProjectListDialog(FloatingDialogServerBase& server, const FloatingDialogRequest&)
{
    // The window deletes itself when it is destroyed; one never created leaves the server here.
    auto* window = new ProjectListDialog(&server);
    if (window->GetSafeHwnd()) return 1;
    delete window;
    return 0;
}
