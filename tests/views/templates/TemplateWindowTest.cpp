#include "../TemplateWindowFixture.h"

#include "../../core/ModelFixture.h"
#include "../planview/PlanViewFixture.h"
#include "RequirementRowSteps.h"

#include "app/DocumentServices.h"
#include "app/TemplateWindowRegistry.h"
#include "commands/activities/AddProjectActivityCommand.h"
#include "commands/composite/PlanChangedEvent.h"
#include "controls/CPlanGridWnd.h"
#include "controls/PopupMenuCommand.h"
#include "controls/PopupMenuRegistry.h"
#include "core/events/EventBus.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"
#include "core/plan/Structure.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "db/templates/ProjectTemplateRegister.h"
#include "dialogs/ProjectActivetyRequirementsDialog.h"
#include "dragdrop/DragSession.h"
#include "dragdrop/DropTargetRegistry.h"
#include "dragdrop/PlanItemRep.h"
#include "dragdrop/PlanViewDropTarget.h"
#include "interaction/stamping/StampTargetRegistry.h"
#include "platform/mfc/CMenu.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/menus/Menu.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "platform/win/windows/Window.h"
#include "printing/RequestPreviewEvent.h"
#include "printing/RequestPrintEvent.h"
#include "views/CommandIds.h"
#include "views/rows/DragTaskBehaviour.h"
#include "views/templates/CreateTemplateConstraintPictureRequest.h"
#include "views/templates/ProjectTemplateFrameWindow.h"
#include "views/templates/ProjectTemplateWindow.h"
#include "views/templates/RemoveTemplateConstraintPictureRequest.h"
#include "views/templates/TemplatePertModeEvent.h"

#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace
{
using Titles = std::vector<std::string>;

// A grid outside the template window whose press starts the add-item drag of a work team, as the
// work-team list has the activity plan view do.
class WorkTeamSource : public CPlanGridWnd
{
public:
    LPARAM payload = 0;

protected:
    void InitGrid() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_LBUTTONDOWN && payload) {
            StartAddItem(1, std::exchange(payload, 0));
            return 0;
        }
        return CPlanGridWnd::WindowProc(message, wParam, lParam);
    }
};

// The order of the PERT mode's events, by name.
class PertLog : public EventSubscriber
{
public:
    PertLog()
    {
        AddEntry(new TypedOnEventEntry<PertLog, TemplatePertModeEvent>(this, &PertLog::OnMode));
        AddEntry(
            new TypedOnEventEntry<PertLog, CreateTemplateConstraintPictureRequest>(this, &PertLog::OnCreate));
        AddEntry(
            new TypedOnEventEntry<PertLog, RemoveTemplateConstraintPictureRequest>(this, &PertLog::OnRemove));
    }
    std::vector<std::string> names;
    Project<TimeSpan>* project = nullptr;

private:
    void OnMode(TemplatePertModeEvent* e) { names.push_back(e->IsOn() ? "mode on" : "mode off"); }
    void OnCreate(CreateTemplateConstraintPictureRequest* e)
    {
        names.push_back("create");
        project = e->GetProject();
    }
    void OnRemove(RemoveTemplateConstraintPictureRequest*) { names.push_back("remove"); }
};

// A stamper that counts its end of stamping and its deletion.
class CountingStamper : public StamperScenario
{
public:
    CountingStamper(IPlanView* view, int* ended, int* gone)
        : StamperScenario(view), ended_(ended), gone_(gone)
    {
    }
    ~CountingStamper() override { ++*gone_; }
    void EndStamping() override { ++*ended_; }

private:
    int* ended_;
    int* gone_;
};

// Notes, when the plan view's window ends, whether the window of its template is still open.
struct ViewEndWatch {
    static inline WNDPROC previous = nullptr;
    static inline const PlanInstance* plan = nullptr;
    static inline int templateOpen = -1;
    static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_DESTROY) templateOpen = GetTemplateWindowRegistry().Find(plan) != nullptr;
        return CallWindowProc(previous, window, message, wParam, lParam);
    }
    static void Watch(HWND window, const PlanInstance* watched)
    {
        plan = watched;
        templateOpen = -1;
        previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ViewEndWatch::Proc)));
    }
};

// A context-menu entry that counts its runs.
class RunCounter : public PopupMenuCommand
{
public:
    RunCounter(UINT id, int* runs) : PopupMenuCommand(id, "Count"), runs_(runs) {}
    void Execute() override { ++*runs_; }

private:
    int* runs_;
};

// The print and preview requests published, and whether they carried a job.
class PrintRequests : public EventSubscriber
{
public:
    PrintRequests()
    {
        AddEntry(new TypedOnEventEntry<PrintRequests, RequestPrintEvent>(this, &PrintRequests::OnPrint));
        AddEntry(new TypedOnEventEntry<PrintRequests, RequestPreviewEvent>(this, &PrintRequests::OnPreview));
    }
    std::vector<std::string> seen;

private:
    void OnPrint(RequestPrintEvent* e)
    {
        seen.push_back(e->GetJob() ? "print with job" : "print without job");
    }
    void OnPreview(RequestPreviewEvent* e)
    {
        seen.push_back(e->GetJob() ? "preview with job" : "preview without job");
    }
};

// The person in "Print options": presses "Print" for the graphical printout, or Escape.
void AnswerPrintOptions(bool print)
{
    QTimer::singleShot(0, [print] {
        HWND focus = GetFocus();
        HWND dialog = GetParent(focus);
        const int key = print ? VK_RETURN : VK_ESCAPE;
        if (print) SendMessage(GetDlgItem(dialog, 1544), BM_CLICK, 0, 0);
        SimulateKey(focus, key, true);
        SimulateKey(focus, key, false);
    });
}

} // namespace

// The whole round: the template opens in a window of its own showing its rows and bars; a work team
// dragged in adds a row; closing asks "Save changes"; after Yes and reopening the rows are the same.
TEST_F(TemplateWindowTest, AnEditedProjectTemplateIsSavedOnCloseAndReopensWithTheSameRows)
{
    ProjectTemplateFrameWindow* frame = OpenBridge();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(GetTemplateWindowRegistry().Find(&frame->GetPlan()), frame);
    EXPECT_TRUE(IsWindowVisible(frame->m_hWnd));
    EXPECT_EQ(frame->GetWindowText(), "Bridge");
    ProjectTemplateWindow* view = frame->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(RowTitles(view), (Titles{"Carpenters", "Carpenters"}));
    EXPECT_EQ(Bars(view), 2);
    EXPECT_EQ(view->GetColumnCount(), 14);

    // Room below the rows for the drop; the source lies below the template window.
    frame->MoveWindow(100, 100, 700, 420);
    CWnd sourceFrame;
    ASSERT_TRUE(sourceFrame.CreateEx(0, nullptr, "", WS_VISIBLE, 0, 600, 300, 100, nullptr, nullptr));
    WorkTeamSource source;
    ASSERT_TRUE(source.CreateInParent(&sourceFrame));
    source.MoveWindow(0, 0, 300, 100);
    source.AddTopRow(0);
    auto* dragged = new PlanItemRep(view);
    dragged->SetBehaviour(new DragTaskBehaviour(view, dragged, painters));
    source.payload = reinterpret_cast<LPARAM>(dragged);
    RECT sourceCells{};
    ASSERT_TRUE(source.GetCellAreaRect(sourceCells));
    RECT cells{};
    ASSERT_TRUE(view->GetCellAreaRect(cells));
    const POINT press{sourceCells.left + 10, sourceCells.top + 10};
    // Over the row headers below the last row: a new last top-level row.
    const POINT drop{35, cells.top + view->GetRowLineCount() * view->GetRowHeight() + 30};
    SimulateMouse(source.m_hWnd, WM_LBUTTONDOWN, press);
    SimulateMouse(source.m_hWnd, WM_MOUSEMOVE, POINT{press.x + 5, press.y});
    SimulateMouse(view->m_hWnd, WM_MOUSEMOVE, POINT{drop.x + 5, drop.y});
    SimulateMouse(view->m_hWnd, WM_MOUSEMOVE, drop);
    SimulateMouse(view->m_hWnd, WM_LBUTTONUP, drop);
    RunPendingMessages();
    EXPECT_EQ(frame->GetPlan().GetActivitySchema().GetStructure().Count(), 2u) << "a new top-level task";
    EXPECT_TRUE(CanUndo(&frame->GetPlan()));
    EXPECT_TRUE(Enabled(frame->m_hWnd, ID_TEMPLATE_SAVE));

    const HWND window = frame->m_hWnd;
    answers = {IDYES};
    SendMessage(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(asked, Titles{"Save changes"});
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(GetTemplateWindowRegistry().GetCount(), 0);
    EXPECT_TRUE(messages.empty());

    ProjectTemplateFrameWindow* reopened = OpenBridge();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(RowTitles(reopened->GetView()), (Titles{"Carpenters", "Carpenters", "Painters"}));
    EXPECT_EQ(Bars(reopened->GetView()), 2);
    sourceFrame.DestroyWindow();
}

// When closing asks, and what each answer does. An edit here is the Clear command; the template
// saved on the way is checked by reopening it.
TEST_F(TemplateWindowTest, ClosingAsksWhileTheTemplateHasUnsavedChanges)
{
    struct Case {
        const char* name;
        std::function<void(ProjectTemplateFrameWindow&)> before;
        std::deque<int> answers;
        Titles asked;
        bool stays;
        int barsAfterReopen;
    } cases[] = {
        {"right after opening", [](ProjectTemplateFrameWindow&) {}, {}, {}, false, 2},
        {"after an edit, No",
         [](ProjectTemplateFrameWindow& f) { Command(f.m_hWnd, ID_TEMPLATE_CLEAR); },
         {IDNO},
         {"Save changes"},
         false,
         2},
        {"after an edit, Cancel",
         [](ProjectTemplateFrameWindow& f) { Command(f.m_hWnd, ID_TEMPLATE_CLEAR); },
         {IDCANCEL},
         {"Save changes"},
         true,
         2},
        {"after an edit undone",
         [](ProjectTemplateFrameWindow& f) {
             Command(f.m_hWnd, ID_TEMPLATE_CLEAR);
             Command(f.m_hWnd, ID_TEMPLATE_UNDO);
         },
         {},
         {},
         false,
         2},
        // From here on the stored template is the cleared one.
        {"after an edit whose history was cleared",
         [](ProjectTemplateFrameWindow& f) {
             Command(f.m_hWnd, ID_TEMPLATE_CLEAR);
             ClearUndoHistory(f.GetPlan());
         },
         {IDYES},
         {"Save changes"},
         false,
         0},
        {"after an edit, Yes",
         [](ProjectTemplateFrameWindow& f) { Command(f.m_hWnd, ID_TEMPLATE_CLEAR); },
         {IDYES},
         {"Save changes"},
         false,
         0},
        {"after an edit and Save",
         [](ProjectTemplateFrameWindow& f) {
             Command(f.m_hWnd, ID_TEMPLATE_CLEAR);
             Command(f.m_hWnd, ID_TEMPLATE_SAVE);
         },
         {},
         {},
         false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectTemplateFrameWindow* frame = OpenBridge();
        ASSERT_NE(frame, nullptr);
        c.before(*frame);
        asked.clear();
        answers = c.answers;
        const HWND window = frame->m_hWnd;
        Command(window, ID_TEMPLATE_CLOSE);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(IsWindow(window) != 0, c.stays);
        if (c.stays) {
            RunPendingMessages();
            EXPECT_EQ(Bars(frame->GetView()), 0) << "the changes are kept";
            EXPECT_TRUE(frame->GetPlan().IsDirty());
            answers = {IDNO};
            frame->Close();
        }
        ASSERT_FALSE(IsWindow(window));
        ProjectTemplateFrameWindow* reopened = OpenBridge();
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(Bars(reopened->GetView()), c.barsAfterReopen);
        answers = {IDNO};
        if (IsWindow(reopened->m_hWnd)) reopened->Close();
    }
}

// A save that fails on the way out is reported and keeps the window with its changes, so nothing
// is lost; once the database takes it again the window saves and closes.
TEST_F(TemplateWindowTest, AFailedSaveOnClosingKeepsTheWindowAndItsChanges)
{
    ProjectTemplateFrameWindow* frame = OpenBridge();
    ASSERT_NE(frame, nullptr);
    Command(frame->m_hWnd, ID_TEMPLATE_CLEAR);
    RunSql("CREATE TRIGGER KeepActivities BEFORE DELETE ON TemplateActivity BEGIN SELECT RAISE(ABORT, "
           "'read-only'); END");
    const HWND window = frame->m_hWnd;
    answers = {IDYES};
    Command(window, ID_TEMPLATE_CLOSE);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], "Save changes");
    EXPECT_EQ(asked[1].rfind("The template could not be saved.", 0), 0u) << asked[1];
    ASSERT_TRUE(IsWindow(window));
    EXPECT_TRUE(frame->GetPlan().IsDirty());

    RunSql("DROP TRIGGER KeepActivities");
    answers = {IDYES};
    Command(window, ID_TEMPLATE_CLOSE);
    EXPECT_FALSE(IsWindow(window));
    ProjectTemplateFrameWindow* reopened = OpenBridge();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Bars(reopened->GetView()), 0);
}

// Each open template is found by its plan; the document's closing check sees only templates with
// unsaved changes and has only those saved.
TEST_F(TemplateWindowTest, TheRegistryFindsEachWindowAndSavesOnlyModifiedTemplates)
{
    EXPECT_FALSE(AnyTemplateWindowDirty());
    SaveAllTemplateWindows();
    ProjectTemplateFrameWindow* first = OpenBridge();
    ProjectTemplateFrameWindow* second = OpenTower();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    TemplateWindowRegistry& registry = GetTemplateWindowRegistry();
    EXPECT_EQ(registry.GetCount(), 2);
    EXPECT_EQ(registry.Find(&first->GetPlan()), first);
    EXPECT_EQ(registry.Find(&second->GetPlan()), second);
    EXPECT_EQ(registry.Find(nullptr), nullptr);
    EXPECT_FALSE(AnyTemplateWindowDirty());

    // The first has a history but no unsaved change: a save would end that history.
    Command(first->m_hWnd, ID_TEMPLATE_CLEAR);
    first->GetPlan().SetFlag(0);
    Command(second->m_hWnd, ID_TEMPLATE_CLEAR);
    EXPECT_TRUE(AnyTemplateWindowDirty());
    SaveAllTemplateWindows();
    EXPECT_FALSE(AnyTemplateWindowDirty());
    EXPECT_TRUE(CanUndo(&first->GetPlan())) << "the first was not saved";
    EXPECT_FALSE(CanUndo(&second->GetPlan()));

    const HWND window = first->m_hWnd;
    ::DestroyWindow(window);
    EXPECT_EQ(registry.GetCount(), 1);
    EXPECT_EQ(registry.Find(&second->GetPlan()), second);
}

// Each window undoes and redoes its own template only; its commands follow the template's state,
// and all of them wait while a command the view posted to itself has not run.
TEST_F(TemplateWindowTest, UndoAndRedoWorkOnTheWindowsOwnHistory)
{
    ProjectTemplateFrameWindow* first = OpenBridge();
    ProjectTemplateFrameWindow* second = OpenTower();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const HWND a = first->m_hWnd;
    const HWND b = second->m_hWnd;
    EXPECT_FALSE(Enabled(a, ID_TEMPLATE_SAVE));
    EXPECT_FALSE(Enabled(a, ID_TEMPLATE_UNDO));

    Command(a, ID_TEMPLATE_CLEAR);
    RunPendingMessages();
    EXPECT_EQ(Bars(first->GetView()), 0);
    EXPECT_TRUE(Enabled(a, ID_TEMPLATE_SAVE));
    EXPECT_TRUE(Enabled(a, ID_TEMPLATE_UNDO));
    EXPECT_FALSE(Enabled(b, ID_TEMPLATE_UNDO));
    Command(b, ID_TEMPLATE_UNDO);
    RunPendingMessages();
    EXPECT_EQ(Bars(first->GetView()), 0) << "the other window's undo leaves this template alone";

    Command(a, ID_TEMPLATE_UNDO);
    RunPendingMessages();
    EXPECT_EQ(Bars(first->GetView()), 2);
    EXPECT_FALSE(Enabled(a, ID_TEMPLATE_UNDO));
    EXPECT_TRUE(Enabled(a, ID_TEMPLATE_REDO));
    Command(a, ID_TEMPLATE_REDO);
    RunPendingMessages();
    EXPECT_EQ(Bars(first->GetView()), 0);

    // The Edit menu shows the same when it opens.
    CMenu* menu = CMenu::FromHandle(first->GetMenuHandle());
    CMenu* edit = menu->GetSubMenu(1);
    SendMessage(a, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(edit->m_hMenu), MAKELPARAM(1, FALSE));
    EXPECT_EQ(edit->GetMenuState(ID_TEMPLATE_UNDO, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_NE(edit->GetMenuState(ID_TEMPLATE_REDO, MF_BYCOMMAND) & MF_GRAYED, 0u);

    first->GetPlan().SetBusy(1);
    for (UINT id : {ID_TEMPLATE_SAVE, ID_TEMPLATE_UNDO, ID_TEMPLATE_REDO, ID_TEMPLATE_PERT, ID_TEMPLATE_PEN})
        EXPECT_FALSE(Enabled(a, id)) << id;
    first->GetPlan().SetBusy(0);
    EXPECT_TRUE(Enabled(a, ID_TEMPLATE_PERT));
}

// PERT: the mode event comes after the remove request and before the create request, with the
// template's current project; Pen only switches what the window answers. The menus check both.
TEST_F(TemplateWindowTest, PertAndPenSwitchTheWindowsModes)
{
    ProjectTemplateFrameWindow* frame = OpenBridge();
    ASSERT_NE(frame, nullptr);
    const HWND window = frame->m_hWnd;
    PertLog log;
    EXPECT_EQ(frame->IsEditable(), 1);
    EXPECT_EQ(frame->IsPertMode(), 0);
    Command(window, ID_TEMPLATE_PERT);
    EXPECT_EQ(frame->IsPertMode(), 1);
    EXPECT_TRUE(Checked(window, ID_TEMPLATE_PERT));
    EXPECT_EQ(log.project, frame->GetPlan().GetProject());
    // Clearing replaces the template's project: the rebuilt window shows the network of the new
    // one at once, and the next requests name it.
    Command(window, ID_TEMPLATE_CLEAR);
    RunPendingMessages();
    EXPECT_EQ(log.project, frame->GetPlan().GetProject());
    Command(window, ID_TEMPLATE_PERT);
    Command(window, ID_TEMPLATE_PERT);
    EXPECT_EQ(log.names,
              (Titles{"mode on", "create", "mode on", "create", "remove", "mode off", "mode on", "create"}));
    EXPECT_EQ(log.project, frame->GetPlan().GetProject());

    CMenu* menu = CMenu::FromHandle(frame->GetMenuHandle());
    CMenu* show = menu->GetSubMenu(2);
    SendMessage(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(show->m_hMenu), MAKELPARAM(2, FALSE));
    EXPECT_NE(show->GetMenuState(ID_TEMPLATE_PERT, MF_BYCOMMAND) & MF_CHECKED, 0u);

    CMenu* edit = menu->GetSubMenu(1);
    SendMessage(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(edit->m_hMenu), MAKELPARAM(1, FALSE));
    EXPECT_EQ(edit->GetMenuState(ID_TEMPLATE_PEN, MF_BYCOMMAND) & MF_CHECKED, 0u);
    Command(window, ID_TEMPLATE_PEN);
    EXPECT_EQ(frame->IsPenMode(), 1);
    EXPECT_TRUE(Checked(window, ID_TEMPLATE_PEN));
    SendMessage(window, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(edit->m_hMenu), MAKELPARAM(1, FALSE));
    EXPECT_NE(edit->GetMenuState(ID_TEMPLATE_PEN, MF_BYCOMMAND) & MF_CHECKED, 0u);
    Command(window, ID_TEMPLATE_PEN);
    EXPECT_EQ(frame->IsPenMode(), 0);
}

// Closing ends the plan view while the template is still there and the window objects after it:
// what the view still held goes with it, a posted command unrun and a stamper without its end of
// stamping, and no target is left registered for the view's window.
TEST_F(TemplateWindowTest, ClosingEndsTheViewFirstAndDropsWhatItStillHeld)
{
    ProjectTemplateFrameWindow* frame = OpenBridge();
    ASSERT_NE(frame, nullptr);
    ProjectTemplateWindow* view = frame->GetView();
    const HWND viewWindow = view->m_hWnd;
    ASSERT_NE(StampTargetRegistry::Instance().Find(viewWindow), nullptr);
    int state = 0;
    int deleted = 0;
    view->PostCommand(new TestCommand(&frame->GetPlan(), &state, {}, &deleted));
    int ended = 0;
    int stampersGone = 0;
    view->SetStamper(new CountingStamper(view, &ended, &stampersGone));
    ViewEndWatch::Watch(viewWindow, &frame->GetPlan());

    const HWND window = frame->m_hWnd;
    Command(window, ID_TEMPLATE_CLOSE);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(IsWindow(viewWindow));
    EXPECT_EQ(ViewEndWatch::templateOpen, 1) << "the view ended while its template was there";
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(stampersGone, 1);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(StampTargetRegistry::Instance().Find(viewWindow), nullptr);
    EXPECT_EQ(DropTargetRegistry::Instance().Find(viewWindow), nullptr);
    EXPECT_EQ(GetTemplateWindowRegistry().GetCount(), 0);
    RunPendingMessages();
    EXPECT_EQ(state, 0);
}

// Print and Preview ask for the printout and hand the job to the activity plan view by request;
// options cancelled give a request without a job. The main views' print commands do nothing here.
TEST_F(TemplateWindowTest, PrintAndPreviewAreRequestedOfTheActivityPlanView)
{
    ProjectTemplateFrameWindow* frame = OpenBridge();
    ASSERT_NE(frame, nullptr);
    PrintRequests requests;
    const HWND window = frame->m_hWnd;
    for (UINT id : {57607u, 57608u, 57609u}) {
        Command(window, id);
        Command(frame->GetView()->m_hWnd, id);
    }
    EXPECT_TRUE(requests.seen.empty());

    AnswerPrintOptions(false);
    Command(window, ID_TEMPLATE_PRINT);
    AnswerPrintOptions(true);
    Command(window, ID_TEMPLATE_PREVIEW);
    EXPECT_EQ(requests.seen, (Titles{"print without job", "preview with job"}));
}

// A drag of a plan project activity (12) or a plan project (14) that carries nothing finds no drop
// strategy in a template window: the window asks only its behaviour, which needs what is dragged.
TEST_F(TemplateWindowTest, TemplateWindowsFindNoStrategyForPlanDragsThatCarryNothing)
{
    ProjectTemplateFrameWindow* frame = OpenBridge();
    ASSERT_NE(frame, nullptr);
    auto* target =
        dynamic_cast<PlanViewDropTarget*>(DropTargetRegistry::Instance().Find(frame->GetView()->m_hWnd));
    ASSERT_NE(target, nullptr);
    for (int kind : {12, 14}) {
        DragSession session(kind, nullptr, nullptr);
        target->DragStarted(&session);
        EXPECT_EQ(target->GetImpl(), nullptr) << kind;
        target->DragEnded();
    }
}

// Keys that reach the frame act on its plan view: Escape ends the view's stamper.
TEST_F(TemplateWindowTest, KeysAtTheFrameActOnThePlanView)
{
    ProjectTemplateFrameWindow* frame = OpenBridge();
    ASSERT_NE(frame, nullptr);
    int ended = 0;
    int gone = 0;
    frame->GetView()->SetStamper(new CountingStamper(frame->GetView(), &ended, &gone));
    SendMessage(frame->m_hWnd, WM_KEYDOWN, VK_ESCAPE, 1);
    SendMessage(frame->m_hWnd, WM_KEYUP, VK_ESCAPE, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(frame->GetView()->GetStamper(), nullptr);
}

// The window is fitted to its grid, with no limit to the screen: a long template opens wider.
TEST_F(TemplateWindowTest, TheWindowIsFittedToItsGrid)
{
    ProjectTemplateID year;
    year.title.AssignChars("Year");
    year.weeks = 20;
    ASSERT_EQ(InsertProjectTemplateID(year), 0);
    ProjectTemplateFrameWindow* frame = OpenProjectTemplateWindow(year);
    ASSERT_NE(frame, nullptr);
    ProjectTemplateWindow* view = frame->GetView();
    RECT cells{};
    ASSERT_TRUE(view->GetCellAreaRect(cells));
    EXPECT_EQ(cells.right - cells.left, 140 * view->GetColumnWidth()) << "every column in sight";
    RECT window{};
    frame->GetWindowRect(&window);
    EXPECT_GT(window.right - window.left, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(window.left, 100);
    EXPECT_EQ(window.top, 100);
    ::DestroyWindow(frame->m_hWnd);
}

// A context-menu command that reaches the frame runs in its plan view.
TEST_F(TemplateWindowTest, ContextMenuCommandsAtTheFrameRunInThePlanView)
{
    ProjectTemplateFrameWindow* frame = OpenBridge();
    ASSERT_NE(frame, nullptr);
    int runs = 0;
    RunCounter command(3005, &runs);
    frame->GetView()->GetPopupMenuRegistry().Register(&command);
    Command(frame->m_hWnd, 3005);
    Command(frame->m_hWnd, 3006);
    EXPECT_EQ(runs, 1);
    frame->GetView()->GetPopupMenuRegistry().Clear();
}

// A template activity's requirements dialog goes before its template: when the window closes, and
// when clearing takes the activity out. A change that leaves the activity keeps it open.
TEST_F(TemplateWindowTest, ARequirementsDialogClosesBeforeItsTemplateActivityGoes)
{
    struct Case {
        const char* name;
        UINT command;
    };
    for (const Case& c : {Case{"close", ID_TEMPLATE_CLOSE}, Case{"clear", ID_TEMPLATE_CLEAR}}) {
        SCOPED_TRACE(c.name);
        ProjectTemplateFrameWindow* frame = OpenBridge();
        ASSERT_NE(frame, nullptr);
        ProjectActivity<TimeSpan>* activity = frame->GetPlan().GetProject()->GetActivities().Front();
        ASSERT_NE(activity, nullptr);
        OpenRequirementsDialog(activity, nullptr);
        RunPendingMessages();
        ASSERT_NE(ProjectActivetyRequirementsDialog::FindOpen(activity), nullptr);
        PublishEvent(new PlanChangedEvent(&frame->GetPlan()));
        EXPECT_NE(ProjectActivetyRequirementsDialog::FindOpen(activity), nullptr);

        const HWND window = frame->m_hWnd;
        Command(window, c.command);
        RunPendingMessages();
        EXPECT_EQ(ProjectActivetyRequirementsDialog::FindOpen(activity), nullptr);
        if (IsWindow(window)) ::DestroyWindow(window);
        RunPendingMessages();
    }
}

// A template activity drawn on a row of the carpenters' team, whose bars demand only its copy of
// their requirement, loses that requirement in its dialog: each bar keeps an open requirement of
// no competence requirement instead, and the template is saved and read again with every bar.
TEST_F(TemplateWindowTest, RemovingATemplateActivitysLastRequirementKeepsItsBarsThroughSaveAndReopen)
{
    // The days of each bar of the template's last activity, with what its requirements demand.
    const auto bars = [](ProjectTemplateFrameWindow* frame) {
        std::vector<std::string> texts;
        ProjectActivity<TimeSpan>* activity = frame->GetPlan().GetProject()->GetActivities().Back();
        for (const auto& [start, item] : activity->PlanItemsRef()) {
            std::string text = std::to_string(start.Days()) + ":";
            for (auto* requirement : item->GetRequirements())
                text += std::string(" ") +
                        (requirement->GetEntry() ? requirement->GetEntry()->GetText() : "none") +
                        (requirement->GetAssignments().Count() == 1 ? " open" : " pieces");
            texts.push_back(text);
        }
        return texts;
    };
    const auto saveAndReopen = [this](ProjectTemplateFrameWindow* frame) {
        // The window rebuilds its bars after a command before it takes the next one.
        RunPendingMessages();
        Command(frame->m_hWnd, ID_TEMPLATE_SAVE);
        EXPECT_FALSE(Enabled(frame->m_hWnd, ID_TEMPLATE_SAVE)) << "saved";
        SendMessage(frame->m_hWnd, WM_CLOSE, 0, 0);
        RunPendingMessages();
        return OpenBridge();
    };
    ProjectTemplateFrameWindow* frame = OpenBridge();
    ASSERT_NE(frame, nullptr);
    TemplatePlan& drawn = frame->GetPlan();
    DoCommand(new AddProjectActivityCommand<TimeSpan>(
        drawn.GetActivitySchema().Front(), drawn.GetProject(),
        Range<Day<TimeSpan>>(Day<TimeSpan>(model_fixture::Days(9)), Day<TimeSpan>(model_fixture::Days(12))),
        1));
    frame = saveAndReopen(frame);
    ASSERT_NE(frame, nullptr);
    const Titles demanding{"9: Trade open", "10: Trade open", "11: Trade open"};
    ASSERT_EQ(bars(frame), demanding);

    ProjectActivity<TimeSpan>* activity = frame->GetPlan().GetProject()->GetActivities().Back();
    OpenRequirementsDialog(activity, nullptr);
    RunPendingMessages();
    ProjectActivetyRequirementsDialog* dialog = ProjectActivetyRequirementsDialog::FindOpen(activity);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->GetList().GetRowCount(), 1);
    requirement_steps::RemoveTopRowAndApply(dialog);
    const Titles plain{"9: none open", "10: none open", "11: none open"};
    EXPECT_EQ(bars(frame), plain);
    EXPECT_TRUE(activity->RequirementsRef().empty());

    frame = saveAndReopen(frame);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->GetPlan().GetProject()->GetActivities().Count(), 3u);
    EXPECT_EQ(bars(frame), plain) << "every bar is stored and read again";
}
