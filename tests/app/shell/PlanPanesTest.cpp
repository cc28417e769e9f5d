#include "PlanPanesFixture.h"

#include "app/ResolutionChangedEvent.h"
#include "app/ResolutionManager.h"
#include "app/TemplateWindowRegistry.h"
#include "app/settings/Options.h"
#include "app/settings/PrintOptions.h"
#include "app/shell/CommandIds.h"
#include "controls/CPlanGridWnd.h"
#include "controls/PlanGridMessages.h"
#include "core/framework/StatusProgress.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/TaskType.h"
#include "core/events/AddTaskEvent.h"
#include "core/events/EventBus.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/ProjectTemplateID.h"
#include "core/plan/Resource.h"
#include "core/plan/Structure.h"
#include "core/plan/StructureVisitor.h"
#include "core/plan/Task.h"
#include "core/plan/TemplatePlan.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/Graphic.h"
#include "graphics/Visitor.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/pictures/RectangleGraphic.h"
#include "graphics/pictures/ScrollRepaintStrip.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CPrintInfo.h"
#include "platform/mfc/CPrintPreview.h"
#include "platform/win/base/Profile.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/gdi/Printing.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"
#include "platform/win/windows/WindowTable.h"
#include "printing/PrintJob.h"
#include "printing/RequestPreviewEvent.h"
#include "printing/RequestPrintEvent.h"
#include "views/CommandIds.h"
#include "views/drawing/PlanPaneOptions.h"
#include "views/planview/ExpandColHeaderEvent.h"
#include "views/planview/RefreshEvent.h"
#include "views/planview/ScenarioHandler.h"
#include "views/planview/ScrollTarget.h"
#include "views/rows/DragResourceBehaviour.h"
#include "views/rows/DragTaskBehaviour.h"
#include "views/rows/PlanAddResourceBehaviour.h"
#include "views/rows/PlanAddTaskBehaviour.h"
#include "views/templates/ProjectTemplateFrameWindow.h"
#include "views/templates/ProjectTemplateWindow.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
// The rows of a pane as the pane hands them to a structure visitor: task titles or employee names.
class RowNames : public StructureVisitor
{
public:
    void VisitTask(Task& task) override { names.emplace_back(task.GetTypeTitle()); }
    void VisitResource(Resource& resource) override { names.emplace_back(resource.GetName()); }
    std::vector<std::string> names;
};

// The item bars and duty bars in a pane's picture.
class BarCount : public Visitor
{
public:
    int VisitPlanActivityGraphic(PlanActivityGraphic*) override { return ++items, 0; }
    int VisitPlanVagtGraphic(PlanVagtGraphic*) override { return ++duties, 0; }
    int items = 0;
    int duties = 0;
};

std::vector<std::string> Names(IPlanView& view)
{
    RowNames rows;
    view.VisitRows(&rows);
    return rows.names;
}

// Item bars first, duty bars second.
std::pair<int, int> Bars(IPlanView& view)
{
    BarCount count;
    view.GetPicture()->AcceptAll(&count);
    return {count.items, count.duties};
}

int TaskCount(const ptrlist<Task>& tasks)
{
    int count = 0;
    for (const Task* task : tasks)
        count += 1 + TaskCount(task->GetChildren());
    return count;
}

// Stands in for the work-team list: a press on it starts dragging its work team.
class TeamList : public CPlanGridWnd
{
public:
    explicit TeamList(TaskType* team) : team_(team) {}

protected:
    void InitGrid() override {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_LBUTTONDOWN) {
            PublishEvent(new AddTaskEvent(team_));
            return 0;
        }
        return CPlanGridWnd::WindowProc(message, wParam, lParam);
    }

private:
    TaskType* team_;
};

// A point in the first row, x pixels from the window's left edge.
POINT InFirstRow(IPlanGrid& grid, int x = 20)
{
    RECT cells{};
    grid.GetCellAreaRect(cells);
    return POINT{x, cells.top + 5};
}

// The list in a window of its own over the bottom of the main window.
class FloatingTeamList
{
public:
    explicit FloatingTeamList(TaskType* team) : list(team)
    {
        EXPECT_TRUE(host.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 540, 200, 60, nullptr, nullptr));
        EXPECT_TRUE(list.CreateInParent(&host));
        list.MoveWindow(0, 0, 200, 60);
        list.AddTopRow(0);
    }
    ~FloatingTeamList()
    {
        list.DestroyWindow();
        host.DestroyWindow();
    }
    // Presses on the list's row and moves away: the dragged row's ghost starts at the left edge of
    // the list's cells and keeps its place under the cursor.
    void StartDrag()
    {
        RECT cells{};
        list.GetCellAreaRect(cells);
        const POINT press = InFirstRow(list, cells.left + 20);
        SimulateMouse(list.m_hWnd, WM_LBUTTONDOWN, press);
        SimulateMouse(list.m_hWnd, WM_MOUSEMOVE, POINT{press.x + 10, press.y});
    }

    CWnd host;
    TeamList list;
};
} // namespace

TEST_F(PlanPanesTest, AReopenedPlanShowsItsTasksEmployeesAndBarsInPanesThatScrollTogether)
{
    ResolutionManager& resolutions = ResolutionManager::Instance();
    Resolution* previous = resolutions.GetCurrent();
    resolutions.SetResolution(resolutions.GetResolutions().front());
    StoreAndReopenPlan();
    ActivityPlanView& activities = *Activities();
    DutyPlanView& duties = *Duties();
    EXPECT_EQ(Names(activities),
              (std::vector<std::string>{"Carpenters", "Painters", "Electricians", "Painters"}));
    EXPECT_EQ(Names(duties), (std::vector<std::string>{"Anna Berg", "Jon Hale", "Mia Lund"}));

    std::size_t items = 0;
    for (auto* taskRow : GetActualPlan()->GetActivitySchema())
        items += taskRow->Count();
    ASSERT_GT(items, 0u);
    EXPECT_EQ(Bars(activities).first, static_cast<int>(items));
    EXPECT_EQ(Bars(duties).second, 3);

    // Both show the fourteen days, and a scroll of one moves the other.
    EXPECT_EQ(activities.GetColumnCount(), 14);
    EXPECT_EQ(duties.GetColumnCount(), 14);
    // The tool bar's scroll button scrolls the activity pane.
    frame->SendMessage(WM_COMMAND, ID_SCROLL_FORWARD, 0);
    frame->SendMessage(WM_COMMAND, ID_SCROLL_FORWARD, 0);
    EXPECT_EQ(activities.GetFirstColumn(), 2);
    EXPECT_EQ(duties.GetFirstColumn(), 2);
    EXPECT_EQ(GetScrollTarget().grid, static_cast<IPlanGrid*>(&activities));
    resolutions.SetResolution(previous);
}

TEST_F(PlanPanesTest, SavedColumnWidthDecidesTheColumnLines)
{
    struct Case {
        int width;
        bool lines;
    };
    for (const Case c : {Case{42, false}, Case{43, true}, Case{125, true}}) {
        SCOPED_TRACE(c.width);
        CloseFrame();
        GetOptions().SetColHeaderWidth(c.width);
        OpenFrame();
        for (CWnd* pane : {static_cast<CWnd*>(Activities()), static_cast<CWnd*>(Duties())}) {
            const DWORD style = static_cast<DWORD>(pane->SendMessage(PGM_GETSTYLE));
            EXPECT_EQ((style & PGS_VERTLINES) != 0, c.lines);
        }
        EXPECT_EQ(Activities()->GetColumnWidth(), c.width);
        EXPECT_EQ(Duties()->SendMessage(PGM_GETSTYLE) & PGS_NOCOLHEADER, PGS_NOCOLHEADER);
        EXPECT_EQ(Activities()->SendMessage(PGM_GETSTYLE) & PGS_NOCOLHEADER, 0);
    }
}

TEST_F(PlanPanesTest, ClosingSavesTheGridSizesWithTheNormalWidthOfAnExpandedColumn)
{
    StoreAndReopenPlan();
    ActivityPlanView& activities = *Activities();
    activities.SetColumnWidth(60);
    activities.SetColumnHeaderHeight(44);
    activities.SetRowHeight(41);
    activities.SetRowLevelWidth(150);
    Duties()->SetRowHeight(35);
    const int levels = activities.GetRowLevelCount();
    PublishEvent(new ExpandColHeaderEvent(&activities, 1));
    ASSERT_EQ(activities.IsColumnWidthNormal(), 0);
    ASSERT_NE(activities.GetColumnWidth(), 60);

    CloseFrame();
    EXPECT_EQ(std::stoi(GetProfileString("Options", "colHeaderWidth", "0")), 60);
    EXPECT_EQ(std::stoi(GetProfileString("Options", "colHeaderHeight", "0")), 44);
    EXPECT_EQ(std::stoi(GetProfileString("Options", "taskRowHeaderHeight", "0")), 41);
    EXPECT_EQ(std::stoi(GetProfileString("Options", "rowHeaderWidth", "0")), 150);
    EXPECT_EQ(std::stoi(GetProfileString("Options", "vagtRowHeaderHeight", "0")), 35);
    // The duty pane's one level of row headers is as wide as the linked activity pane's levels.
    EXPECT_EQ(std::stoi(GetProfileString("Options", "dutyRowHeaderWidth", "0")), 150 * levels);
    EXPECT_EQ(GetScrollTarget().grid, nullptr);
}

TEST_F(PlanPanesTest, AnotherPlanStartsAtTheTopAndARebuildKeepsTheFirstRow)
{
    StoreAndReopenPlan();
    for (IPlanGrid* pane : {static_cast<IPlanGrid*>(Activities()), static_cast<IPlanGrid*>(Duties())}) {
        pane->SetRowHeight(400);
        pane->SetFirstRow(2);
        ASSERT_EQ(pane->GetFirstRow(), 2);
    }
    EXPECT_EQ(GetScrollTarget().activityFirstRow, 2);
    EXPECT_EQ(GetScrollTarget().dutyFirstRow, 2);

    // A change of resolution rebuilds both panes.
    PublishEvent(new ResolutionChangedEvent(ResolutionManager::Instance().GetCurrent()));
    RunPendingMessages();
    EXPECT_EQ(Activities()->GetFirstRow(), 2);
    EXPECT_EQ(Duties()->GetFirstRow(), 2);

    // Opened again without the opening command's reset (as a reload does), a plan keeps its place.
    ClosePlan();
    OpenTestPlan();
    EXPECT_EQ(Activities()->GetFirstRow(), 2);
    EXPECT_EQ(Duties()->GetFirstRow(), 2);

    // Opening a plan (here the same one) after the opening command's reset starts at the top.
    ResetViewPositions();
    ClosePlan();
    OpenTestPlan();
    EXPECT_EQ(Activities()->GetFirstRow(), 0);
    EXPECT_EQ(Duties()->GetFirstRow(), 0);
}

TEST_F(PlanPanesTest, EachPaneTakesOnlyItsOwnKindOfAddedRow)
{
    EXPECT_EQ(Activities()->SendMessage(PGN_CANADDITEM, 1), 0) << "no plan, no task tree";
    StoreAndReopenPlan();
    ActivityPlanView& activities = *Activities();
    DutyPlanView& duties = *Duties();
    struct Case {
        CWnd* pane;
        int kind;
        LRESULT accepted;
    };
    for (const Case& c : {Case{&activities, 1, 1}, Case{&activities, 2, 0}, Case{&duties, 1, 0},
                          Case{&duties, 2, 1}, Case{&activities, 5, 0}, Case{&duties, 5, 0}}) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(c.pane->SendMessage(PGN_CANADDITEM, static_cast<WPARAM>(c.kind)), c.accepted);
    }

    // The provisional rows stand for what the drag carries, over the open plan.
    PlanItemRep dragTeam(&activities);
    dragTeam.SetBehaviour(new DragTaskBehaviour(&activities, &dragTeam, teams[1]));
    auto* taskRow = reinterpret_cast<PlanItemRep*>(
        activities.SendMessage(PGN_GETADDITEMDATA, 0, reinterpret_cast<LPARAM>(&dragTeam)));
    ASSERT_NE(taskRow, nullptr);
    auto* addTask = dynamic_cast<PlanAddTaskBehaviour*>(taskRow->GetBehaviour());
    ASSERT_NE(addTask, nullptr);
    EXPECT_EQ(addTask->GetTask()->GetTaskType(), teams[1]);
    EXPECT_EQ(addTask->GetPlan(), GetActualPlan());
    EXPECT_EQ(addTask->GetTaskStructure(), &GetActualPlan()->GetActivitySchema().GetStructure());
    activities.SendMessage(PGN_RELEASEADDITEMDATA, 0, reinterpret_cast<LPARAM>(taskRow));
    EXPECT_EQ(activities.TakeRowRep(taskRow), nullptr) << "released";

    PlanItemRep dragPerson(&duties);
    dragPerson.SetBehaviour(new DragResourceBehaviour(&duties, &dragPerson, people[2]));
    auto* personRow = reinterpret_cast<PlanItemRep*>(
        duties.SendMessage(PGN_GETADDITEMDATA, 0, reinterpret_cast<LPARAM>(&dragPerson)));
    ASSERT_NE(personRow, nullptr);
    auto* addResource = dynamic_cast<PlanAddResourceBehaviour*>(personRow->GetBehaviour());
    ASSERT_NE(addResource, nullptr);
    EXPECT_EQ(addResource->GetResource()->GetPerson(), people[2]);
    EXPECT_EQ(addResource->GetResourceStructure(), &GetActualPlan()->GetDutySchema().GetStructure());
    duties.SendMessage(PGN_RELEASEADDITEMDATA, 0, reinterpret_cast<LPARAM>(personRow));
    EXPECT_EQ(duties.TakeRowRep(personRow), nullptr) << "released";
    // The stack representations leave the views' lists before they go.
    (void)activities.TakeRowRep(&dragTeam).release();
    (void)duties.TakeRowRep(&dragPerson).release();
}

TEST_F(PlanPanesTest, AWorkTeamDraggedOverTheDutyPaneAndDroppedOnTheActivityPaneBecomesATask)
{
    StoreAndReopenPlan();
    ActivityPlanView& activities = *Activities();
    DutyPlanView& duties = *Duties();
    FloatingTeamList list(teams[1]);
    const int before = TaskCount(GetActualPlan()->GetActivitySchema().GetStructure());
    const int dutyRows = duties.GetRowLineCount();

    // Released 60 pixels into the pane, the ghost lies over the pane's row headers.
    list.StartDrag();
    SimulateMouse(duties.m_hWnd, WM_MOUSEMOVE, InFirstRow(duties, 60));
    SimulateMouse(activities.m_hWnd, WM_MOUSEMOVE, InFirstRow(activities, 60));
    SimulateMouse(activities.m_hWnd, WM_LBUTTONUP, InFirstRow(activities, 60));
    RunPendingMessages();

    auto& tasks = GetActualPlan()->GetActivitySchema().GetStructure();
    EXPECT_EQ(TaskCount(tasks), before + 1);
    EXPECT_EQ(duties.GetRowLineCount(), dutyRows);
    const std::vector<std::string> dropped = Names(activities);
    EXPECT_EQ(dropped.size(), static_cast<std::size_t>(before + 1));

    // Redo puts the task back where it was dropped.
    frame->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    RunPendingMessages();
    EXPECT_EQ(TaskCount(tasks), before);
    frame->SendMessage(WM_COMMAND, ID_EDIT_REDO, 0);
    RunPendingMessages();
    EXPECT_EQ(Names(activities), dropped);
}

namespace
{
// Runs a call once, at the given mouse move (counted from 1) that a window holding the capture (the
// one whose drag loop runs) handles, and then lets the window be.
struct CapturedMove {
    static inline HWND window = nullptr;
    static inline WNDPROC previous = nullptr;
    static inline std::function<void()> call;
    static inline int left = 0;
    static LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_MOUSEMOVE && GetCapture() == hwnd && call && --left == 0) std::exchange(call, {})();
        return CallWindowProc(previous, hwnd, message, wParam, lParam);
    }
    CapturedMove(HWND watched, int move, std::function<void()> once)
    {
        window = watched;
        left = move;
        call = std::move(once);
        previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CapturedMove::Proc)));
    }
    ~CapturedMove()
    {
        SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        call = {};
    }
};
} // namespace

// While a work team is dragged the status bar says where it goes, and once the drag ends it shows what
// it showed before.
TEST_F(PlanPanesTest, TheStatusBarSaysWhereAWorkTeamIsDropped)
{
    StoreAndReopenPlan();
    ActivityPlanView& activities = *Activities();
    FloatingTeamList list(teams[1]);
    PublishStatusBarFeedback("Opens the Work Team Catalogue.");
    std::string during;
    {
        CapturedMove watch(activities.m_hWnd, 1, [&] { during = frame->m_wndStatusBar.GetWindowText(); });
        list.StartDrag();
        SimulateMouse(activities.m_hWnd, WM_MOUSEMOVE, POINT{500, 300});
        SimulateMouse(activities.m_hWnd, WM_LBUTTONUP, POINT{500, 300});
        RunPendingMessages();
    }
    EXPECT_EQ(during, "Drop the work team on the row names at the left of the activity plan. ESC: cancel operation");
    EXPECT_EQ(frame->m_wndStatusBar.GetWindowText(), "Opens the Work Team Catalogue.");
}

// The main window and the stored project template "Tower" of two weeks with one Carpenters task.
class TemplateDropTest : public PlanPanesTest
{
protected:
    void SetUp() override
    {
        PlanPanesTest::SetUp();
        header.title.AssignChars("Tower");
        header.site.AssignChars("South");
        header.weeks = 2;
        StoreOneTaskTemplate(header);
    }

    // Opens the template's window beside the list; its rows, and the activity pane's, of the size a
    // fresh window has, whatever earlier windows left (the dragged row's ghost has the size of the
    // activity pane's rows).
    ProjectTemplateFrameWindow* OpenTower()
    {
        ProjectTemplateFrameWindow* opened = OpenProjectTemplateWindow(header);
        if (!opened) return nullptr;
        ::SetWindowPos(opened->m_hWnd, nullptr, 300, 100, 600, 400, SWP_NOZORDER);
        RunPendingMessages();
        for (IPlanGrid* grid :
             {static_cast<IPlanGrid*>(opened->GetView()), static_cast<IPlanGrid*>(Activities())}) {
            grid->SetRowHeight(37);
            grid->SetRowLevelWidth(120);
        }
        RunPendingMessages();
        return opened;
    }

    // Drags the list's work team onto the row headers below the view's last row (a new last
    // top-level task), over the activity pane's first row on the way when asked; midway, at the
    // drag's last move before it reaches the view, runs the call.
    void DropBelowTheRows(FloatingTeamList& list, ProjectTemplateWindow& view, bool overThePane = false,
                          std::function<void()> midway = {})
    {
        RECT cells{};
        view.GetCellAreaRect(cells);
        const POINT drop{35, cells.top + view.GetRowLineCount() * view.GetRowHeight() + 30};
        // The activity pane runs the drag.
        CapturedMove watch(Activities()->m_hWnd, overThePane ? 2 : 1, std::move(midway));
        list.StartDrag();
        if (overThePane) SimulateMouse(Activities()->m_hWnd, WM_MOUSEMOVE, InFirstRow(*Activities(), 60));
        SimulateMouse(view.m_hWnd, WM_MOUSEMOVE, POINT{drop.x + 5, drop.y});
        SimulateMouse(view.m_hWnd, WM_MOUSEMOVE, drop);
        SimulateMouse(view.m_hWnd, WM_LBUTTONUP, drop);
        RunPendingMessages();
    }

    ProjectTemplateID header;
};

// The work-team list's drag runs in the activity pane, which takes it there whether a plan is open or
// not: a project template window, open without a plan, gets the new task on its own history.
TEST_F(TemplateDropTest, AWorkTeamDroppedOnATemplateWindowBecomesATaskThereWithOrWithoutAPlan)
{
    FloatingTeamList list(teams[2]);
    for (const bool planOpen : {false, true}) {
        SCOPED_TRACE(planOpen ? "with a plan" : "without a plan");
        if (planOpen) StoreAndReopenPlan();
        const int planTasks = planOpen ? TaskCount(GetActualPlan()->GetActivitySchema().GetStructure()) : 0;
        ProjectTemplateFrameWindow* opened = OpenTower();
        ASSERT_NE(opened, nullptr);
        const HWND window = opened->m_hWnd;
        TemplatePlan& plan = opened->GetPlan();
        ProjectTemplateWindow& view = *opened->GetView();
        auto& tasks = plan.GetActivitySchema().GetStructure();
        ASSERT_EQ(TaskCount(tasks), 1);

        DropBelowTheRows(list, view);
        ASSERT_EQ(TaskCount(tasks), 2);
        EXPECT_EQ(tasks.Back()->GetTaskType(), teams[2]);
        EXPECT_EQ(Names(view), (std::vector<std::string>{"Carpenters", "Painters"}));
        EXPECT_TRUE(GetUndoRegistry().CanUndo(&plan));
        if (planOpen) {
            EXPECT_EQ(TaskCount(GetActualPlan()->GetActivitySchema().GetStructure()), planTasks)
                << "the plan's tasks are not the template's";
        }

        // One step back and forth.
        opened->SendMessage(WM_COMMAND, ID_TEMPLATE_UNDO, 0);
        RunPendingMessages();
        EXPECT_EQ(TaskCount(tasks), 1);
        EXPECT_EQ(Names(view), std::vector<std::string>{"Carpenters"});
        EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
        opened->SendMessage(WM_COMMAND, ID_TEMPLATE_REDO, 0);
        RunPendingMessages();
        EXPECT_EQ(TaskCount(tasks), 2);
        EXPECT_EQ(Names(view), (std::vector<std::string>{"Carpenters", "Painters"}));

        // Closed unsaved (the question's answer is no Yes).
        SendMessage(window, WM_CLOSE, 0, 0);
        RunPendingMessages();
        EXPECT_FALSE(IsWindow(window));
    }
}

// The activity pane, where the drag runs, is rebuilt under it (as a change of the plan by another
// hand rebuilds it), before the drag enters a pane and while it lies over the pane itself: the drag
// carries on, the pane keeps the plan's rows and the work team still becomes the template's task.
TEST_F(TemplateDropTest, AWorkTeamDragCarriesOnThroughARebuildOfTheActivityPane)
{
    StoreAndReopenPlan();
    const std::vector<std::string> planRows = Names(*Activities());
    const int planLines = Activities()->GetRowLineCount();
    FloatingTeamList list(teams[2]);
    for (const bool overThePane : {false, true}) {
        SCOPED_TRACE(overThePane ? "over the pane" : "before any pane");
        ProjectTemplateFrameWindow* opened = OpenTower();
        ASSERT_NE(opened, nullptr);
        int rebuilds = 0;
        DropBelowTheRows(list, *opened->GetView(), overThePane, [&] {
            PublishEvent(new RefreshEvent(Activities()));
            ++rebuilds;
        });
        EXPECT_EQ(rebuilds, 1);
        EXPECT_EQ(Names(*opened->GetView()), (std::vector<std::string>{"Carpenters", "Painters"}));
        EXPECT_EQ(Names(*Activities()), planRows);
        EXPECT_EQ(Activities()->GetRowLineCount(), planLines);
        SendMessage(opened->m_hWnd, WM_CLOSE, 0, 0);
        RunPendingMessages();
    }
}

// The template window goes while the drag lies over it (the window's own close, without a plan
// open): the drag ends on nothing, with nothing left behind and nothing taken.
TEST_F(TemplateDropTest, ATemplateWindowClosedUnderTheDragTakesNothing)
{
    FloatingTeamList list(teams[2]);
    ProjectTemplateFrameWindow* opened = OpenTower();
    ASSERT_NE(opened, nullptr);
    const HWND window = opened->m_hWnd;
    ProjectTemplateWindow& view = *opened->GetView();
    RECT cells{};
    view.GetCellAreaRect(cells);
    const POINT below{35, cells.top + view.GetRowLineCount() * view.GetRowHeight() + 30};
    POINT screen = below;
    ClientToScreen(view.m_hWnd, &screen);
    int closed = 0;
    {
        // The second move is the first over the view, which then holds the provisional row.
        CapturedMove watch(Activities()->m_hWnd, 2, [&] {
            SendMessage(window, WM_CLOSE, 0, 0);
            closed = !IsWindow(window);
        });
        list.StartDrag();
        SimulateMouse(view.m_hWnd, WM_MOUSEMOVE, POINT{below.x + 5, below.y});
        // The window is gone by now: the rest goes to the main window beneath.
        POINT inPane = screen;
        ScreenToClient(Activities()->m_hWnd, &inPane);
        SimulateMouse(Activities()->m_hWnd, WM_MOUSEMOVE, inPane);
        SimulateMouse(Activities()->m_hWnd, WM_LBUTTONUP, inPane);
        RunPendingMessages();
    }
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(GetTemplateWindowRegistry().GetCount(), 0);
    EXPECT_NE(GetCapture(), Activities()->m_hWnd) << "the drag ended";
    EXPECT_TRUE(Names(*Activities()).empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(PlanPanesTest, StatusHintsNameTheGesturesOfEachPane)
{
    ActivityPlanView& activities = *Activities();
    DutyPlanView& duties = *Duties();
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {activities.GetDragHint(),
         "Drag a Project Activity. CTRL: force action, SHIFT: ignore weekends, TAB: "
         "ignore relations. ESC: cancel operation"},
        {activities.GetResizeHint(),
         "Resize a Project Activity. CTRL: force action, SHIFT: ignore weekends, TAB: "
         "ignore relations. ESC: cancel operation"},
        {activities.GetMoveHint(),
         "Move a Project Activity. CTRL: force action, SHIFT: ignore weekends, TAB: "
         "ignore relations. ESC: cancel operation"},
        {duties.GetDragHint(),
         "Drag an assignment onto a Project Activity. Press SHIFT if you wish to move or "
         "resize a duty. - When dragging: CTRL: force action, SHIFT: only this assignment. "
         "ESC: cancel operation"},
        {duties.GetResizeHint(), "Resize a Duty/Assignment. ESC: cancel operation"},
        {duties.GetMoveHint(), "Move a Duty/Assignment. ESC: cancel operation"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.text, c.expected);
}

namespace
{
// A one-page printout that notes what the run asked of it and when it went.
class LoggedJob : public PrintJob
{
public:
    LoggedJob(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    ~LoggedJob() override { log_.push_back(name_ + " deleted"); }
    DEVMODE* SetupDevMode(CPrintInfo*) override
    {
        log_.push_back(name_ + " setup");
        return nullptr;
    }
    void BeginPrinting(CDC*, CPrintInfo* info) override
    {
        info->SetMaxPage(1);
        log_.push_back(name_ + " begin");
    }
    void PrintPage(CDC*, CPrintInfo*) override { log_.push_back(name_ + " page"); }
    void EndPrinting(CDC*, CPrintInfo*) override { log_.push_back(name_ + " end"); }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

using Log = std::vector<std::string>;

// The print options dialog once it holds the keys, else null.
HWND PrintOptionsWithTheKeys()
{
    const HWND focus = GetFocus();
    const HWND dialog = focus ? GetParent(focus) : nullptr;
    char title[32] = "";
    if (!dialog || !GetWindowText(dialog, title, sizeof title) || std::string(title) != "Print options")
        return nullptr;
    return dialog;
}
} // namespace

TEST_F(PlanPanesTest, APrintRequestWhileAPreviewIsOpenIsRefusedAndTheRunningJobStays)
{
    StoreAndReopenPlan();
    ActivityPlanView& activities = *Activities();
    TempFolder folder;
    const std::string pdf = folder.Path() + "/plan.pdf";
    int dialogs = 0;
    SetPrintDialogAnswerer([&](PRINTDLG&, DEVMODE& mode) {
        ++dialogs;
        std::strncpy(mode.dmOutputFile, pdf.c_str(), MAX_PATH - 1);
        return TRUE;
    });
    Log log;
    PublishEvent(new RequestPreviewEvent(new LoggedJob("first", log)));
    ASSERT_NE(activities.GetPrintPreview(), nullptr);
    ASSERT_NE(activities.GetPrintJob(), nullptr);
    EXPECT_EQ(log, (Log{"first setup", "first begin"}));

    // Other windows ask again while the preview shows the first job: each is told why nothing runs.
    const std::string refused = "Another printout is running. Close its print preview first.";
    messages.clear();
    PublishEvent(new RequestPrintEvent(new LoggedJob("second", log)));
    PublishEvent(new RequestPreviewEvent(new LoggedJob("third", log)));
    EXPECT_EQ(log, (Log{"first setup", "first begin", "second deleted", "third deleted"}));
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(messages, (std::vector<std::string>(2, refused)));
    // The panes' own print commands do not even ask for a printout then, and say so.
    messages.clear();
    int modal = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        const HWND dialog = PrintOptionsWithTheKeys();
        if (!dialog) return;
        ++modal;
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    closer.start(0);
    for (UINT command : {PlanPanePrintCommand, PlanPanePrintDirectCommand, PlanPanePreviewCommand})
        activities.SendMessage(WM_COMMAND, command, 0);
    for (UINT command : {PlanPanePrintCommand, PlanPanePreviewCommand})
        Duties()->SendMessage(WM_COMMAND, command, 0);
    closer.stop();
    RunPendingMessages();
    EXPECT_EQ(modal, 0);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(messages, (std::vector<std::string>(5, refused)));
    EXPECT_EQ((Log{log.begin(), log.begin() + 2}), (Log{"first setup", "first begin"}));

    SendMessage(activities.GetPrintPreview()->m_hWnd, WM_COMMAND, CPrintPreview::idClose, 0);
    RunPendingMessages();
    EXPECT_EQ(activities.GetPrintPreview(), nullptr);
    EXPECT_EQ(activities.GetPrintJob(), nullptr);
    ASSERT_GE(log.size(), 6u);
    EXPECT_EQ((Log{log.end() - 2, log.end()}), (Log{"first end", "first deleted"}));

    // Once the preview is closed the next request prints, and its job goes when the run ends.
    log.clear();
    PublishEvent(new RequestPrintEvent(new LoggedJob("fourth", log)));
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(log, (Log{"fourth setup", "fourth begin", "fourth page", "fourth end", "fourth deleted"}));
    EXPECT_EQ(activities.GetPrintJob(), nullptr);
    // A request without a job starts nothing.
    PublishEvent(new RequestPrintEvent(nullptr));
    EXPECT_EQ(dialogs, 1);
    SetPrintDialogAnswerer(nullptr);
}

// The preview's Print closes the preview (its job ends) and runs the pane's Print command, as the
// menu does: the print options are asked for again; cancelled, nothing is printed.
TEST_F(PlanPanesTest, ThePreviewsPrintButtonClosesItAndRunsThePrintCommand)
{
    StoreAndReopenPlan();
    ActivityPlanView& activities = *Activities();
    int dialogs = 0;
    SetPrintDialogAnswerer([&](PRINTDLG&, DEVMODE&) { return ++dialogs, FALSE; });
    Log log;
    PublishEvent(new RequestPreviewEvent(new LoggedJob("shown", log)));
    ASSERT_NE(activities.GetPrintPreview(), nullptr);
    int options = 0;
    // Asked until the dialog has the keys: the activation passes from the closed preview to the
    // dialog over more than one turn of the loop.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [&] {
        const HWND dialog = PrintOptionsWithTheKeys();
        if (!dialog) return;
        ++options;
        answerer.stop();
        EXPECT_EQ(activities.GetPrintPreview(), nullptr);
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    answerer.start(0);
    SendMessage(activities.GetPrintPreview()->m_hWnd, WM_COMMAND, CPrintPreview::idPrint, 0);
    answerer.stop();
    RunPendingMessages();
    EXPECT_EQ(options, 1);
    EXPECT_EQ(activities.GetPrintPreview(), nullptr);
    EXPECT_EQ(activities.GetPrintJob(), nullptr);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(log.back(), "shown deleted");
    SetPrintDialogAnswerer(nullptr);
}

// The main window with the small stored plan open, saved as a picture when asked for.
TEST_F(PlanPanesTest, MainWindowPicture)
{
    const char* file = std::getenv("ORIBAST_MAIN_SCREENSHOT");
    if (!file) GTEST_SKIP() << "set ORIBAST_MAIN_SCREENSHOT to the picture's path";
    StoreAndReopenPlan();
    // The panes line up as the resource situation pane has them do.
    ActivityPlanView::SyncGridRefreshGroup();
    app.OnIdle(0);
    for (CWnd* pane : {static_cast<CWnd*>(Activities()), static_cast<CWnd*>(Duties())}) {
        pane->InvalidateRect(nullptr, TRUE);
        pane->UpdateWindow();
    }
    RunPendingMessages();
    QWidget* widget = WindowTable::Instance().Find(frame->m_hWnd)->widget;
    EXPECT_TRUE(widget->grab().toImage().save(file));
}

// The duty pane prints nothing itself: the printout chosen in "Print options" runs in the activity
// pane, as from there.
TEST_F(PlanPanesTest, TheDutyPanesPrintCommandRunsThePrintoutInTheActivityPane)
{
    StoreAndReopenPlan();
    TempFolder folder;
    const std::string pdf = folder.Path() + "/duties.pdf";
    std::vector<HWND> printedFor;
    SetPrintDialogAnswerer([&](PRINTDLG& request, DEVMODE& mode) {
        printedFor.push_back(request.hwndOwner);
        std::strncpy(mode.dmOutputFile, pdf.c_str(), MAX_PATH - 1);
        return TRUE;
    });
    const int kind = GetPrintOptions().GetPrintKind();
    GetPrintOptions().SetPrintKind(1);
    int optionDialogs = 0;
    // Confirmed once the dialog has the keys, which the window system hands it on a later turn of the loop.
    QTimer confirmer;
    QObject::connect(&confirmer, &QTimer::timeout, [&] {
        const HWND dialog = PrintOptionsWithTheKeys();
        if (!dialog) return;
        confirmer.stop();
        ++optionDialogs;
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    for (UINT command : {PlanPanePrintCommand, PlanPanePrintDirectCommand}) {
        SCOPED_TRACE(command);
        printedFor.clear();
        confirmer.start(0);
        Duties()->SendMessage(WM_COMMAND, command, 0);
        confirmer.stop();
        RunPendingMessages();
        EXPECT_EQ(printedFor, (std::vector<HWND>{Activities()->m_hWnd}));
        EXPECT_EQ(Activities()->GetPrintJob(), nullptr);
    }
    EXPECT_EQ(optionDialogs, 2);
    SetPrintDialogAnswerer(nullptr);
    GetPrintOptions().SetPrintKind(kind);
}

// Print and Preview are offered by a pane while a plan is open and the pane has rows.
TEST_F(PlanPanesTest, PrintCommandsNeedAnOpenPlanWithRows)
{
    const auto enabled = [](CWnd* pane, UINT id) {
        CTestCmdUI state;
        state.m_nID = id;
        state.DoUpdate(pane, TRUE);
        return state.m_bEnabled != 0;
    };
    const auto panes = [this] { return std::vector<CWnd*>{Activities(), Duties()}; };
    const UINT commands[] = {PlanPanePrintCommand, PlanPanePrintDirectCommand, PlanPanePreviewCommand};
    for (CWnd* pane : panes())
        for (UINT id : commands)
            EXPECT_FALSE(enabled(pane, id)) << id << " without a plan";
    OpenTestPlan();
    for (CWnd* pane : panes())
        for (UINT id : commands)
            EXPECT_FALSE(enabled(pane, id)) << id << " without rows";
    ClosePlan();
    StoreAndReopenPlan();
    for (CWnd* pane : panes())
        for (UINT id : commands)
            EXPECT_TRUE(enabled(pane, id)) << id;
}

namespace
{
// Notes, at each paint of its row, whether project titles are being kept out of the strip a
// scroll uncovers, and the strip.
class StripProbe : public RectangleGraphic
{
public:
    StripProbe() { SetRect(RECT{0, 0, 1 << 30, 100}); }
    int Accept(Visitor*) override { return 0; }
    void DrawSelf(CDC&) override
    {
        RECT strip{};
        const bool active = ScrollRepaintStripActive(&strip);
        seen.emplace_back(active, strip);
    }
    std::vector<std::pair<bool, RECT>> seen;
};
} // namespace

// Before the activity pane scrolls sideways its leftmost column is repainted with the titles kept
// out of it; afterwards the two leftmost columns are painted again as usual.
TEST_F(PlanPanesTest, AScrollRepaintsTheLeftmostColumnWithTheTitlesKeptOut)
{
    ResolutionManager& resolutions = ResolutionManager::Instance();
    Resolution* previous = resolutions.GetCurrent();
    resolutions.SetResolution(resolutions.GetResolutions().front());
    StoreAndReopenPlan();
    ActivityPlanView& activities = *Activities();
    PlanItemRep* rep = nullptr;
    for (int row = 1; row < activities.GetRowLineCount() && !rep; ++row) {
        auto* candidate = reinterpret_cast<PlanItemRep*>(activities.GetRowData(row));
        if (candidate && candidate->GetPicture()) rep = candidate;
    }
    ASSERT_NE(rep, nullptr);
    auto* probe = new StripProbe;
    rep->GetPicture()->AddChild(probe);
    activities.UpdateWindow();
    probe->seen.clear();

    activities.SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
    ASSERT_EQ(activities.GetFirstColumn(), 1);
    ASSERT_FALSE(probe->seen.empty());
    const auto& [active, strip] = probe->seen.front();
    EXPECT_TRUE(active);
    // One column of one day, in minutes of the time line.
    EXPECT_EQ(strip.right - strip.left, 1440);
    EXPECT_FALSE(probe->seen.back().first);
    EXPECT_FALSE(ScrollRepaintStripActive(nullptr));
    resolutions.SetResolution(previous);
}

// A press that starts a gesture and is released over the grid's column header, as when the press
// changed the grid under the cursor, ends the gesture: the release reaches the view as a non-client
// one, with no capture taken yet.
TEST_F(PlanPanesTest, AGestureReleasedOverTheColumnHeaderEnds)
{
    StoreAndReopenPlan();
    ActivityPlanView& activities = *Activities();
    activities.GetPicture()->ClearSelectionGraphic();
    RECT cells{};
    activities.GetCellAreaRect(cells);
    const HWND window = activities.GetWindow()->m_hWnd;
    POINT press{cells.right - 5, cells.top + 5};
    for (POINT inRow = press; press.y < cells.bottom && !activities.ClientToRow(inRow); inRow = press)
        press.y += 4;
    SimulateMouse(window, WM_LBUTTONDOWN, press);
    RunPendingMessages();
    ASSERT_NE(activities.GetScenarioHandler().GetScenario(), nullptr) << "the press starts a gesture";
    ASSERT_EQ(GetCapture(), nullptr);
    SimulateMouse(window, WM_LBUTTONUP, POINT{press.x, cells.top - 5});
    RunPendingMessages();
    EXPECT_EQ(activities.GetScenarioHandler().GetScenario(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
}
