/*
 * Carries out the main window's commands and keeps its title. The message map pairs a command with
 * the method that runs it and often with an update method that enables it, judged by the open
 * plan, its unsaved changes and the floating windows. Most of the work is handed to functions
 * elsewhere. Six window servers are members: commands and subscribed events activate them, and
 * each is given a Create method for building its window. Commands that leave the open plan ask
 * about saving first and stop if that is refused.
 */
#include "app/shell/Doc.h"

#include "allocation/CreateAllocateCommand.h"
#include "allocation/GenerateFromTemplates.h"
#include "allocation/ui/GenerateDialog.h"
#include "app/AssignmentDeleting.h"
#include "app/AutoSave.h"
#include "app/CatalogueEvents.h"
#include "app/DocumentServices.h"
#include "app/DutyTemplateWindowRegistry.h"
#include "app/OpenPlanReplacing.h"
#include "app/TemplateWindowRegistry.h"
#include "app/dialogs/DialogSetupWizard.h"
#include "app/dialogs/OpenPlanDialog.h"
#include "app/dialogs/OptionsDialog.h"
#include "app/dialogs/ProjectListDialog.h"
#include "app/settings/Options.h"
#include "app/shell/CommandIds.h"
#include "app/shell/WebAddress.h"
#include "catalogues/CatalogueWindows.h"
#include "commands/clearing/PlanClearing.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/events/PlanOpenedEvent.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/time/DateTexts.h"
#include "db/catalogues/CatalogueLoading.h"
#include "db/plan/PlanRegister.h"
#include "dialogs/EditWorkSheetDialog.h"
#include "dialogs/PlanDialogs.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CView.h"
#include "platform/mfc/CWinApp.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"
#include "printing/JobPrintDialog.h"
#include "service/CheckUpdatesQuery.h"
#include "service/UpdateCandidateRegister.h"
#include "views/planview/PlanProjectModeManager.h"
#include "views/planview/ScrollTarget.h"
#include "views/templates/DutyTemplateFrameWindow.h"
#include "views/templates/ProjectTemplateFrameWindow.h"

#include <sstream>

namespace
{
// The title while no plan is open, set for a new document and again by OnClosePlan.
constexpr const char* everydayTitle = "For everyday use";
// Topic numbers for WinHelp, which looks up the help page by them.
constexpr int getStartedTopic = 261;
constexpr int licenseTopic = 232;

// The basic condition of the plan commands: a plan is open and not busy. The pointer is tested
// first because IsPlanBusy needs an object.
bool PlanRule()
{
    ActualPlan* plan = GetActualPlan();
    return plan && !IsPlanBusy(*plan);
}

// Holds at once when the welcome dialog is switched off in the options, otherwise only after the
// document's welcome is done.
bool WelcomeRule(const Doc& doc)
{
    return !GetOptions().GetShowWelcomeDialog() || doc.IsWelcomeDone();
}
} // namespace

IMPLEMENT_DYNCREATE(Doc, CDocument)

// clang-format off
BEGIN_MESSAGE_MAP(Doc, CDocument)
    ON_COMMAND(ID_FILE_OPEN, OnOpenPlan)
    ON_COMMAND(ID_OPEN_PROJECT_TEMPLATE, OnOpenProjectTemplate)
    ON_COMMAND(ID_OPEN_DUTY_TEMPLATES, OnOpenDutyTemplates)
    ON_COMMAND(ID_FILE_SAVE, OnSavePlan)
    ON_COMMAND(ID_CLOSE_PLAN, OnClosePlan)
    ON_COMMAND(ID_EDIT_UNDO, OnUndo)
    ON_COMMAND(ID_EDIT_REDO, OnRedo)
    ON_COMMAND(ID_CLEAR_PLAN, OnClearPlan)
    ON_COMMAND(ID_AUTOMATIC_ALLOCATION, OnAutomaticAllocation)
    ON_COMMAND(ID_GENERATE_DUTIES, OnGenerateDuties)
    ON_COMMAND(ID_DELETE_AUTO_ASSIGNMENTS, OnDeleteAutoAssignments)
    ON_COMMAND(ID_DELETE_ALL_ASSIGNMENTS, OnDeleteAllAssignments)
    ON_COMMAND(ID_REGISTER_VACANCIES, OnRegisterVacancies)
    ON_COMMAND(ID_PRINT_JOB_DESCRIPTIONS, OnPrintJobDescriptions)
    ON_COMMAND(ID_WORKSHEET_EDITING, OnWorksheetEditing)
    ON_COMMAND(ID_CUSTOMIZE, OnCustomize)
    ON_COMMAND(ID_PROJECT_LIST, OnProjectList)
    ON_COMMAND(ID_WORK_TEAMS, OnWorkTeams)
    ON_COMMAND(ID_EMPLOYEES, OnEmployees)
    ON_COMMAND(ID_COMPETENCES, OnCompetences)
    ON_COMMAND(ID_DUTY_SCHEDULES, OnDutySchedules)
    ON_COMMAND(ID_DUTY_TYPES, OnDutyTypes)
    ON_COMMAND(ID_HELP, OnHelpContents)
    ON_COMMAND(ID_GET_STARTED, OnGetStarted)
    ON_COMMAND(ID_LICENSE, OnLicense)
    ON_COMMAND(ID_CHECK_UPDATES, OnCheckUpdates)
    ON_COMMAND(ID_VISIT_WEB, OnVisitWeb)
    ON_COMMAND(ID_APP_ABOUT, OnAbout)
    ON_COMMAND(ID_ROLL_BACK, OnRollBack)
    ON_COMMAND(ID_ROLL_FORWARD, OnRollForward)
    ON_COMMAND(ID_SCROLL_BACK, OnScrollBack)
    ON_COMMAND(ID_SCROLL_FORWARD, OnScrollForward)
    ON_COMMAND(ID_RUN_SETUP, OnRunSetup)
    ON_UPDATE_COMMAND_UI(ID_FILE_OPEN, OnUpdateWelcome)
    ON_UPDATE_COMMAND_UI(ID_OPEN_PROJECT_TEMPLATE, OnUpdateWelcome)
    ON_UPDATE_COMMAND_UI(ID_OPEN_DUTY_TEMPLATES, OnUpdateWelcome)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdatePlanDirty)
    ON_UPDATE_COMMAND_UI(ID_CLOSE_PLAN, OnUpdatePlanDirty)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateRedo)
    ON_UPDATE_COMMAND_UI(ID_CLEAR_PLAN, OnUpdatePlan)
    ON_UPDATE_COMMAND_UI(ID_AUTOMATIC_ALLOCATION, OnUpdatePlan)
    ON_UPDATE_COMMAND_UI(ID_GENERATE_DUTIES, OnUpdatePlan)
    ON_UPDATE_COMMAND_UI(ID_DELETE_AUTO_ASSIGNMENTS, OnUpdatePlan)
    ON_UPDATE_COMMAND_UI(ID_DELETE_ALL_ASSIGNMENTS, OnUpdatePlan)
    ON_UPDATE_COMMAND_UI(ID_REGISTER_VACANCIES, OnUpdateRegisterVacancies)
    ON_UPDATE_COMMAND_UI(ID_PRINT_JOB_DESCRIPTIONS, OnUpdatePlan)
    ON_UPDATE_COMMAND_UI(ID_WORKSHEET_EDITING, OnUpdatePlan)
    ON_UPDATE_COMMAND_UI(ID_PROJECT_LIST, OnUpdateProjectList)
    ON_UPDATE_COMMAND_UI(ID_WORK_TEAMS, OnUpdateWorkTeams)
    ON_UPDATE_COMMAND_UI(ID_EMPLOYEES, OnUpdateEmployees)
    ON_UPDATE_COMMAND_UI(ID_COMPETENCES, OnUpdateCompetences)
    ON_UPDATE_COMMAND_UI(ID_DUTY_SCHEDULES, OnUpdateDutySchedules)
    ON_UPDATE_COMMAND_UI(ID_DUTY_TYPES, OnUpdateDutyTypes)
    ON_UPDATE_COMMAND_UI(ID_CHECK_UPDATES, OnUpdateCheckUpdates)
    ON_UPDATE_COMMAND_UI(ID_ROLL_BACK, OnUpdatePlan)
    ON_UPDATE_COMMAND_UI(ID_ROLL_FORWARD, OnUpdatePlan)
    ON_UPDATE_COMMAND_UI(ID_SCROLL_BACK, OnUpdateScrollBack)
    ON_UPDATE_COMMAND_UI(ID_SCROLL_FORWARD, OnUpdateScrollForward)
END_MESSAGE_MAP()
// clang-format on

Doc::Doc()
    : dutyTypes_(this, &Doc::CreateDutyTypeWindow), competences_(this, &Doc::CreateCompetenceWindow),
      workHours_(this, &Doc::CreateWorkHourWindow), workTeams_(this, &Doc::CreateWorkTeamWindow),
      projects_(this, &Doc::CreateProjectWindow), employees_(this, &Doc::CreateEmployeeWindow)
{
    // Each entry ties an event type to a method of this document, so a publisher can reach these
    // windows without knowing the document.
    AddEntry(new TypedOnEventEntry<Doc, PlanOpenedEvent>(this, &Doc::OnPlanOpened));
    AddEntry(new TypedOnEventEntry<Doc, ActivateVagtTypeDialogEvent>(this, &Doc::OnActivateVagtType));
    AddEntry(new TypedOnEventEntry<Doc, DeactivateVagtTypeDialogEvent>(this, &Doc::OnDeactivateVagtType));
    AddEntry(new TypedOnEventEntry<Doc, ActivateCompetenceCataloqueEvent>(this, &Doc::OnActivateCompetences));
    AddEntry(new TypedOnEventEntry<Doc, ActivateWorkHourCataloqueEvent>(this, &Doc::OnActivateWorkHours));
    AddEntry(new TypedOnEventEntry<Doc, ActivateEmployeeCataloqueEvent>(this, &Doc::OnActivateEmployees));
    AddEntry(new TypedOnEventEntry<Doc, ActivateWorkTeamCataloqueEvent>(this, &Doc::OnActivateWorkTeams));

    // The wait cursor stays until the constructor ends, so it covers the loading below.
    CWaitCursor wait;
    LoadCatalogues();
    LoadPlanIDs();
    autoSave_ = std::make_unique<AutoSave>();
    ApplyUndoLevel(GetOptions().GetUndoLevel());
    Time released;
    released.Set(2006, 5, 21, 12, 0, 0);
    AddUpdateCandidate("Oribast", "wex", "2.1", released);
}

Doc::~Doc() = default;

// Start-up gets here by opening a document with a null path. The base class resets the document
// first; if that fails, the title is left alone.
BOOL Doc::OnNewDocument()
{
    if (!CDocument::OnNewDocument()) return FALSE;
    SetModifiedFlag(FALSE);
    SetTitle(everydayTitle);
    return TRUE;
}

// The framework asks this before it closes the document, and FALSE keeps it open. With nothing
// unsaved there is no question. Only IDCANCEL stops the closing, so after IDNO the changes are
// given up.
BOOL Doc::SaveModified()
{
    if (!IsPlanModified() && !AnyTemplateWindowDirty() && !AnyDutyTemplateWindowDirty()) return TRUE;
    // Every save runs; one that failed keeps the program, and with it the changes it could not write.
    const int answer = AskToSave("Save changes to plan or templates", [] {
        // No open plan counts as saved, so that the template windows alone decide the result.
        bool saved = IsNoPlanOpen() || SaveOpenPlan();
        // The call stands to the left of && so that it runs even after a failed save. The other
        // way round, a false value would skip it and leave those templates unwritten.
        saved = SaveAllTemplateWindows() && saved;
        saved = SaveAllDutyTemplateWindows() && saved;
        return saved;
    });
    return answer == IDCANCEL ? FALSE : TRUE;
}

// Gives the plan's name with its first and last day in brackets, or an empty string when no plan
// is open.
std::string Doc::FormatPlanTitle()
{
    ActualPlan* plan = GetActualPlan();
    if (!plan) return {};
    std::ostringstream text;
    text << plan->GetPlanID()->name.Chars() << " (";
    WriteShortDate(text, plan->From()) << " - ";
    // The last day shown is one day before To(): a plan from the 1st to the 8th reads 1st - 7th.
    WriteShortDate(text, plan->To().Minus(TimeSpan(1, 0, 0, 0))) << ")";
    // The title has room for 127 bytes; it is cut between characters.
    std::string title = text.str();
    if (title.size() > 127) {
        std::size_t end = 127;
        // Bytes of the form 10xxxxxx continue a UTF-8 character. While the first byte to be
        // dropped is one of these, the cut moves left. With a two-byte character at 126 and 127,
        // end goes from 127 to 126 and the whole character is dropped.
        while (end > 0 && (static_cast<unsigned char>(title[end]) & 0xC0) == 0x80)
            --end;
        title.resize(end);
    }
    return title;
}

// Handed to dutyTypes_ in the constructor as the way to build its window. The five methods below
// do the same for the other servers.
int Doc::CreateDutyTypeWindow(FloatingDialogServerBase& server, const FloatingDialogRequest& request)
{
    return CreateDutyTypeCataloque(server, request);
}

int Doc::CreateCompetenceWindow(FloatingDialogServerBase& server, const FloatingDialogRequest& request)
{
    return CreateCompetenceCataloque(server, request);
}

int Doc::CreateWorkHourWindow(FloatingDialogServerBase& server, const FloatingDialogRequest& request)
{
    return CreateWorkHourCataloque(server, request);
}

int Doc::CreateWorkTeamWindow(FloatingDialogServerBase& server, const FloatingDialogRequest& request)
{
    // Work teams are shown in the window of the task type catalogue.
    return CreateTaskTypeCataloque(server, request);
}

int Doc::CreateProjectWindow(FloatingDialogServerBase& server, const FloatingDialogRequest& request)
{
    return CreateProjectListDialog(server, request);
}

int Doc::CreateEmployeeWindow(FloatingDialogServerBase& server, const FloatingDialogRequest& request)
{
    return CreatePersonCataloque(server, request);
}

// The question about saving has to come before ClosePlan, while there is still a plan to save. The
// dialog then starts with no plan open.
void Doc::OnOpenPlan()
{
    if (!SavePrompt("Save changes to plan")) return;
    ClosePlan();
    ResetViewPositions();
    ShowOpenPlanDialog();
}

void Doc::OnOpenProjectTemplate()
{
    // The dialog is given a callback, so it needs no knowledge of the template windows that show
    // the chosen record.
    RunOpenProjectTemplateDialog([](const ProjectTemplateID& record) { OpenProjectTemplateWindow(record); });
}

void Doc::OnOpenDutyTemplates()
{
    RunOpenDutyTemplateDialog([](const DutyTemplateID& record) { OpenDutyTemplateWindow(record); });
}

void Doc::OnSavePlan()
{
    CWaitCursor wait;
    SaveOpenPlan();
}

void Doc::OnClosePlan()
{
    if (!SavePrompt("Save changes")) return;
    ClosePlan();
    // OnPlanOpened sets the plan's title, so closing has to put the everyday one back.
    SetTitle(everydayTitle);
}

void Doc::OnUndo()
{
    // OnUpdateUndo keeps the command disabled unless an idle plan with something to undo is open.
    UndoLast(GetActualPlan());
}

void Doc::OnRedo()
{
    RedoLast(GetActualPlan());
}

void Doc::OnClearPlan()
{
    ClearActualPlan(GetActualPlan());
}

void Doc::OnAutomaticAllocation()
{
    CreateAllocateCommand();
}

void Doc::OnGenerateDuties()
{
    // The chooser has to be set before GenerateFromTemplates is called, as it is passed through
    // shared settings and not as an argument.
    GetGenerateFromTemplatesUi().dialog = &ChooseGenerateTemplates;
    GenerateFromTemplates();
}

void Doc::OnDeleteAutoAssignments()
{
    RunDeleteAutoAssignments(GetActualPlan());
}

void Doc::OnDeleteAllAssignments()
{
    RunDeleteAllAssignments(GetActualPlan());
}

// Works with or without an open plan, as its update rule asks only for the welcome state and a
// person list that is not empty.
void Doc::OnRegisterVacancies()
{
    if (IsPlanModified()) {
        const int answer = AskToSave("Edit vacancies.\nSave changes to plan", &SaveOpenPlan);
        if (answer == IDCANCEL) return;
        // No means the changes are given up: the plan is read again before the vacancies are
        // edited.
        if (answer == IDNO) ReloadPlan();
    }
    // The dialog runs first in this test, so it is shown even when there is no plan to reload.
    if (RunVacanciesDialog() && !IsNoPlanOpen()) ReloadPlan();
}

void Doc::OnPrintJobDescriptions()
{
    RunJobPrintDialog();
}

void Doc::OnWorksheetEditing()
{
    RunWorkSheetDialog();
}

void Doc::OnCustomize()
{
    ShowOptionsDialog();
}

void Doc::OnProjectList()
{
    // This command is a switch, unlike the catalogue commands, which only open their windows. The
    // check mark set in OnUpdateProjectList shows its state.
    if (projects_.IsOpen())
        projects_.Close();
    else
        projects_.Activate(FloatingDialogRequest{});
}

void Doc::OnWorkTeams()
{
    workTeams_.Activate(FloatingDialogRequest{});
}

void Doc::OnEmployees()
{
    employees_.Activate(FloatingDialogRequest{});
}

void Doc::OnCompetences()
{
    competences_.Activate(FloatingDialogRequest{});
}

void Doc::OnDutySchedules()
{
    // The duty schedules command opens the work hour catalogue.
    workHours_.Activate(FloatingDialogRequest{});
}

void Doc::OnDutyTypes()
{
    dutyTypes_.Activate(FloatingDialogRequest{});
}

void Doc::OnHelpContents()
{
    // App::WinHelp chooses the page by the topic number alone and ignores the second argument.
    if (CWinApp* app = AfxGetApp()) app->WinHelp(0, HELP_FINDER);
}

void Doc::OnGetStarted()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(getStartedTopic, HELP_CONTEXT);
}

void Doc::OnLicense()
{
    if (CWinApp* app = AfxGetApp()) app->WinHelp(licenseTopic, HELP_CONTEXT);
}

void Doc::OnCheckUpdates()
{
    CWnd* main = AfxGetMainWnd();
    CDialog dialog(IDD_CHECK_UPDATES, main);
    // Without a main window there is nothing to close, so the dialog is not even shown.
    if (!main || dialog.DoModal() != IDOK) return;
    std::string query;
    // Built before the close, because closing the main window can take this document with it.
    // After that the method uses only its local values.
    const std::string address = SiteAddress() + GetCheckUpdatesQuery(query);
    // The program ends as Exit ends it: the main window closes, asking for template windows with
    // unsaved changes (the plan has none here). Cancel or a failed save keeps it running.
    const HWND window = main->GetSafeHwnd();
    // Sent and not posted, so the closing has been carried out or refused by the time the next
    // line looks.
    main->SendMessage(WM_CLOSE, 0, 0);
    // The saved handle is tested, since main may no longer point to a living object. A window that
    // still exists means the closing was refused, and the browser is not started.
    if (IsWindow(window)) return;
    OpenWebAddress(address);
}

void Doc::OnVisitWeb()
{
    OpenWebAddress(SiteAddress() + "/oribast.php");
}

void Doc::OnAbout()
{
    RunAboutDialog();
}

void Doc::OnRollBack()
{
    if (!SavePrompt("Save changes to plan")) return;
    // Started after the question, so that the wait cursor covers only the move to the other plan
    // period.
    CWaitCursor wait;
    RollPlanBack();
}

void Doc::OnRollForward()
{
    if (!SavePrompt("Save changes to plan")) return;
    CWaitCursor wait;
    RollPlanForward();
}

// Scrolls by sending the first view the message a horizontal scroll bar sends, so the view's own
// scroll handling does the work. With no views it does nothing, as front() needs at least one.
void Doc::ScrollFirstView(int code)
{
    if (GetViews().empty()) return;
    GetViews().front()->SendMessage(WM_HSCROLL, static_cast<WPARAM>(code), 0);
}

void Doc::OnScrollBack()
{
    ScrollFirstView(SB_LINELEFT);
}

void Doc::OnScrollForward()
{
    ScrollFirstView(SB_LINERIGHT);
}

void Doc::OnRunSetup()
{
    ShowSetupWizard();
}

void Doc::OnUpdateWelcome(CCmdUI* state)
{
    state->Enable(WelcomeRule(*this));
}

void Doc::OnUpdatePlan(CCmdUI* state)
{
    state->Enable(PlanRule());
}

void Doc::OnUpdatePlanDirty(CCmdUI* state)
{
    state->Enable(PlanRule() && IsPlanModified());
}

void Doc::OnUpdateUndo(CCmdUI* state)
{
    // PlanRule stands first, so CanUndo is not called when no plan is open.
    state->Enable(PlanRule() && CanUndo(GetActualPlan()));
}

void Doc::OnUpdateRedo(CCmdUI* state)
{
    state->Enable(PlanRule() && CanRedo(GetActualPlan()));
}

void Doc::OnUpdateRegisterVacancies(CCmdUI* state)
{
    state->Enable(WelcomeRule(*this) && !PersonList->IsEmpty());
}

void Doc::OnUpdateProjectList(CCmdUI* state)
{
    state->Enable(PlanRule() && IsProjectMode());
    // The check mark follows the window itself, even while the command is disabled.
    state->SetCheck(projects_.IsOpen() ? 1 : 0);
}

void Doc::OnUpdateWorkTeams(CCmdUI* state)
{
    // The command is off while its window is open. An event can still activate the server, because
    // that path does not pass through this test.
    state->Enable(!workTeams_.IsOpen());
}

void Doc::OnUpdateEmployees(CCmdUI* state)
{
    state->Enable(!employees_.IsOpen());
}

void Doc::OnUpdateCompetences(CCmdUI* state)
{
    state->Enable(!competences_.IsOpen());
}

void Doc::OnUpdateDutySchedules(CCmdUI* state)
{
    state->Enable(!workHours_.IsOpen());
}

void Doc::OnUpdateDutyTypes(CCmdUI* state)
{
    // Duty types need a place of use: an open plan or at least one duty template window. With
    // neither, the command is off even if the catalogue is closed.
    state->Enable((!IsNoPlanOpen() || !NoDutyTemplateWindowOpen()) && !dutyTypes_.IsOpen());
}

void Doc::OnUpdateCheckUpdates(CCmdUI* state)
{
    ActualPlan* plan = GetActualPlan();
    // Checking for updates ends the program, so an open plan must be idle and saved. Without a
    // plan nothing stands in the way.
    state->Enable(!plan || (!IsPlanBusy(*plan) && !IsPlanModified()));
}

void Doc::OnUpdateScrollBack(CCmdUI* state)
{
    state->Enable(CanScrollBack());
}

void Doc::OnUpdateScrollForward(CCmdUI* state)
{
    state->Enable(CanScrollForward());
}

void Doc::OnPlanOpened(PlanOpenedEvent*)
{
    // Opening a plan brings up the project list without a command from the user.
    projects_.Activate(FloatingDialogRequest{});
    // The title is built from the actual plan, so the event has to come after that plan is in
    // place; before that the text would be empty.
    SetTitle(FormatPlanTitle().c_str());
}

void Doc::OnActivateVagtType(ActivateVagtTypeDialogEvent*)
{
    dutyTypes_.Activate(FloatingDialogRequest{});
}

void Doc::OnDeactivateVagtType(DeactivateVagtTypeDialogEvent*)
{
    // The user may already have closed the window, and then there is nothing to do.
    if (dutyTypes_.IsOpen()) dutyTypes_.Close();
}

void Doc::OnActivateCompetences(ActivateCompetenceCataloqueEvent* event)
{
    // The publisher's request is passed on, whereas the menu command sends an empty one.
    competences_.Activate(event->GetRequest());
}

void Doc::OnActivateWorkHours(ActivateWorkHourCataloqueEvent* event)
{
    workHours_.Activate(event->GetRequest());
}

void Doc::OnActivateEmployees(ActivateEmployeeCataloqueEvent* event)
{
    employees_.Activate(event->GetRequest());
}

void Doc::OnActivateWorkTeams(ActivateWorkTeamCataloqueEvent*)
{
    // This event's content is not used: the window gets the same empty request as from the menu.
    workTeams_.Activate(FloatingDialogRequest{});
}
