#include "DesktopDrags.h"
#include "XServer.h"

#include "catalogues/employees/FloatingPersonDialog.h"
#include "catalogues/employees/PersonListBox.h"
#include "controls/IPlanGrid.h"
#include "controls/PlanGridItemFunctor.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/WorkHourProfile.h"
#include "core/framework/CommandStack.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/Resource.h"
#include "core/plan/Structure.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "core/time/Time.h"
#include "db/catalogues/PersonStore.h"
#include "dragdrop/DragSession.h"
#include "dragdrop/DropTargetRegistry.h"
#include "dragdrop/PlanItemRep.h"
#include "dragdrop/ZQDropTarget.h"
#include "platform/mfc/CSplitterWnd.h"
#include "platform/mfc/CWnd.h"
#include "platform/mfc/FrameworkIds.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/messages/Input.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/Window.h"
#include "views/planview/ActivityPlanView.h"
#include "views/planview/DutyPlanView.h"
#include "views/planview/StatusBarFeedBack.h"
#include "views/rows/TaskPlanItemRepBehaviour.h"
#include "views/templates/ProjectTemplateFrameWindow.h"
#include "views/templates/ProjectTemplateWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QWidget>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
using TemplateWindow = std::shared_ptr<ProjectTemplateFrameWindow*>;

// What a template holds: the first and last day of each of its activities.
std::vector<std::pair<int, int>> DaysOf(ProjectTemplateFrameWindow* window)
{
    std::vector<std::pair<int, int>> days;
    for (const ProjectActivity<TimeSpan>* activity : window->GetPlan().GetProject()->GetActivities())
        days.emplace_back(activity->GetDayRange().From().AsTimeSpan().Days(),
                          activity->GetDayRange().To().AsTimeSpan().Days());
    return days;
}

std::size_t Steps(const PlanInstance* plan)
{
    const CommandStack* history = GetUndoRegistry().Lookup(plan);
    return history ? history->DoneCount() : 0;
}

bool CursorIs(int id)
{
    return GetCursor() == LoadCursor(GetModuleHandle(nullptr), MAKEINTRESOURCE(id));
}

constexpr int noDropCursor = 262;
} // namespace

// "Office fit-out" and "Heating renewal" open beside the example's plan. The lower half of a bar
// of "Office fit-out" drags the whole template. Over the other template window, and over its own
// one, there is no activity-plan row to lay the project out on: no frames, the no-drop cursor also
// with CTRL, and the release changes neither template nor the plan.
// Over the activity plan, with CTRL, the same gesture makes the project, and the status bar then
// speaks of the bar under the pointer, not of the template's drag. Saved, the database holds the
// one new project and both templates as they were.
TEST_F(DesktopDrags, ATemplateDroppedOnATemplateWindowChangesNothingAndOnThePlanMakesTheProject)
{
    WriteSettings("[Options]\nShowWelcomeDialog=0\nRunningDemo=1\n");
    OpenExamplePlan();
    TemplateWindow office = std::make_shared<ProjectTemplateFrameWindow*>(nullptr);
    TemplateWindow heating = std::make_shared<ProjectTemplateFrameWindow*>(nullptr);
    OpenTemplate(0, "Office fit-out", QPoint(0, 440), office);
    OpenTemplate(1, "Heating renewal", QPoint(0, 740), heating);

    std::vector<std::pair<int, int>> officeDays, heatingDays;
    std::size_t officeSteps = 0, heatingSteps = 0, planSteps = 0;
    int projectsBefore = 0;
    std::size_t officeActivities = 0, heatingActivities = 0;
    steps.Do("what the templates and the plan hold", [&] {
        officeDays = DaysOf(*office);
        heatingDays = DaysOf(*heating);
        officeActivities = officeDays.size();
        heatingActivities = heatingDays.size();
        officeSteps = Steps(&(*office)->GetPlan());
        heatingSteps = Steps(&(*heating)->GetPlan());
        planSteps = Steps(GetActualPlan());
        projectsBefore = ProjectsTitled("Office fit-out");
    });
    const auto unchanged = [&](const std::string& what) {
        steps.Do(what + ": nothing changed", [&, what] {
            EXPECT_EQ(DaysOf(*office), officeDays) << what;
            EXPECT_EQ(DaysOf(*heating), heatingDays) << what;
            EXPECT_EQ(Steps(&(*office)->GetPlan()), officeSteps) << what;
            EXPECT_EQ(Steps(&(*heating)->GetPlan()), heatingSteps) << what;
            EXPECT_EQ(Steps(GetActualPlan()), planSteps) << what;
            EXPECT_EQ(ProjectsTitled("Office fit-out"), projectsBefore) << what;
        });
    };
    const DesktopDrags::Spot press = [office] { return TemplateDragZone(*office); };
    // An empty stretch of a task row of a template window, in the middle of its cell area.
    const auto rowOf = [](TemplateWindow window, int row) {
        return [window, row] {
            ProjectTemplateWindow* view = (*window)->GetView();
            RECT cells{};
            view->GetCellAreaRect(cells);
            return OnScreen(view->GetSafeHwnd(),
                            POINT{cells.left + (cells.right - cells.left) * 3 / 4,
                                  cells.top + view->GetRowHeight() * row + view->GetRowHeight() / 2});
        };
    };
    // The pointer over the template's cells, where the drag's own drawing windows lie and no drop
    // target is: the no-drop cursor, and the hint that says where the template goes.
    const auto overTemplate = [](TemplateWindow window) {
        return [window] {
            POINT at{};
            GetCursorPos(&at);
            return IsWithin(WindowFromPoint(at), (*window)->GetView()->GetSafeHwnd()) &&
                   !CurrentTargetWindow() && CursorIs(noDropCursor) &&
                   StatusBarFeedBack::Shown().find("onto the Plan") != std::string::npos;
        };
    };
    const DesktopDrags::Spot between = [] { return QPoint(400, 720); };
    DragBetweenWindows("onto Heating renewal", {press, between, rowOf(heating, 2)}, overTemplate(heating));
    unchanged("onto Heating renewal");
    DragBetweenWindows("onto Heating renewal with CTRL", {press, between, rowOf(heating, 2)},
                       overTemplate(heating), true);
    unchanged("onto Heating renewal with CTRL");
    DragBetweenWindows("onto its own window", {press, rowOf(office, 3)}, overTemplate(office));
    unchanged("onto its own window");

    // The second row of the activity plan, at its first days, two thirds down the row: where the
    // lower half of the dropped bar will lie, its drag zone.
    const DesktopDrags::Spot planRow = [this] {
        ActivityPlanView* view = Activities();
        RECT cells{};
        view->GetCellAreaRect(cells);
        return OnScreen(view->GetSafeHwnd(),
                        POINT{cells.left + 80, cells.top + view->GetRowHeight() * 5 / 3});
    };
    const auto overPlan = [this] { return IsWithin(CurrentTargetWindow(), Activities()->GetSafeHwnd()); };
    const DesktopDrags::Spot above = [] { return QPoint(300, 300); };
    DragBetweenWindows("onto the plan with CTRL", {press, above, planRow}, overPlan, true);
    std::size_t madeActivities = 0;
    steps.Await("the project made", [&] {
        if (ProjectsTitled("Office fit-out") != projectsBefore + 1) return false;
        madeActivities = GetActualPlan()->GetProjectList().Back()->GetActivities().Count();
        return true;
    });
    // The pointer rests on the drag zone of the new bar: the hint is the plan's, not the template's.
    std::string status;
    steps.Await(
        "the status bar speaks of the bar under the pointer",
        [&] {
            status = StatusBarFeedBack::Shown();
            return status == Activities()->GetDragHint();
        },
        5);
    SaveAndExit();
    ASSERT_TRUE(Run());
    EXPECT_EQ(madeActivities, officeActivities);
    EXPECT_EQ(status.find("Drag a Project Activity"), 0u) << status;
    const std::string database = folders->DataFolder() + "/OribastDemo.db";
    EXPECT_EQ(CountIn(database, "SELECT COUNT(*) FROM PlanProject WHERE title = 'Office fit-out'"),
              projectsBefore + 1);
    for (const auto& [title, count] :
         {std::pair<std::string, std::size_t>{"Office fit-out", officeActivities},
          {"Heating renewal", heatingActivities}})
        EXPECT_EQ(CountIn(database, "SELECT COUNT(*) FROM TemplateProjectActivity a JOIN TemplateProject p "
                                    "ON p.id = a.project WHERE p.title = '" +
                                        title + "'"),
                  static_cast<long long>(count))
            << title;
}

namespace
{
using TaskTree = std::function<const Structure<Task>*()>;

// The tasks of a task tree, parents before their children.
void Collect(const ptrlist<Task>& tasks, std::set<Task*>& into)
{
    for (Task* task : tasks) {
        into.insert(task);
        Collect(task->GetChildren(), into);
    }
}

std::set<Task*> TasksOf(const Structure<Task>& structure)
{
    std::set<Task*> tasks;
    Collect(structure, tasks);
    return tasks;
}

// The task that is in the tree and was not among the earlier ones.
Task* NewTask(const Structure<Task>& structure, const std::set<Task*>& earlier)
{
    for (Task* task : TasksOf(structure))
        if (!earlier.count(task)) return task;
    return nullptr;
}

std::string TitleOf(const Task* task)
{
    return task ? task->GetTypeTitle() : "none";
}

// Where a task stands: its work team, its parent's, the one of the row right above it among its
// siblings, and whether it is the last of them.
struct Placed {
    std::string team, parent, after;
    bool last = false;
    bool operator==(const Placed&) const = default;
};

void PrintTo(const Placed& placed, std::ostream* out)
{
    *out << placed.team << " under " << placed.parent << " after " << placed.after
         << (placed.last ? ", the last" : ", not the last");
}

Placed PlaceOf(const Structure<Task>& structure, Task* task)
{
    const ptrlist<Task>& siblings =
        task->GetParent() ? task->GetParent()->GetChildren() : static_cast<const ptrlist<Task>&>(structure);
    std::size_t at = 0;
    while (at < siblings.Count() && siblings.At(at) != task)
        ++at;
    return {TitleOf(task), TitleOf(task->GetParent()), at > 0 ? TitleOf(siblings.At(at - 1)) : "none",
            at + 1 == siblings.Count()};
}

class RowCollector : public PlanGridItemFunctor
{
public:
    int operator()(LPARAM data) override
    {
        auto* rep = reinterpret_cast<PlanItemRep*>(data);
        if (auto* row = rep ? dynamic_cast<TaskPlanItemRepBehaviour*>(rep->GetBehaviour()) : nullptr)
            rows[row->GetTask()] = rep->GetItem();
        return 0;
    }
    std::map<Task*, int> rows;
};

// The top of a task's row (for a task with children, of its first line) in the view's client
// coordinates.
int RowTop(IPlanGrid& grid, Task* task)
{
    RowCollector collect;
    grid.EnumRows(collect);
    POINT top{0, 0};
    if (collect.rows.count(task)) grid.RowToClient(collect.rows[task], top);
    return top.y;
}

// The first top-level task of the work team.
Task* GroupOf(const Structure<Task>& structure, const std::string& team)
{
    for (Task* task : structure)
        if (team == task->GetTypeTitle()) return task;
    return nullptr;
}

// Clicks the button of the message box that has the keyboard; false while there is none.
bool AnswerMessageBox(const std::string& button)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible() && box->isActiveWindow())
            for (QAbstractButton* candidate : box->buttons())
                if (candidate->text().remove('&').toStdString() == button) {
                    xserver::Click(candidate->mapToGlobal(candidate->rect().center()));
                    return true;
                }
    return false;
}
} // namespace

// Work teams dragged from their catalogue onto the names at the left of a pane and let go as the
// ghost shows: over a team's group a row inside that group, as its last; across the line between
// two rows of a group a row right after the upper one, in that group; below the last row of a
// template window a row of its own at the end. The plan's new rows reach the database with its Save.
TEST_F(DesktopDrags, AWorkTeamGoesWhereTheGhostIsLetGoOnTheRowNames)
{
    WriteSettings("[Options]\nShowWelcomeDialog=0\nRunningDemo=1\n");
    OpenExamplePlan();
    TemplateWindow heating = std::make_shared<ProjectTemplateFrameWindow*>(nullptr);
    OpenTemplate(1, "Heating renewal", QPoint(0, 560), heating);
    steps.Do("Heating renewal tall enough to show room below its rows", [heating] {
        SetWindowPos((*heating)->GetSafeHwnd(), nullptr, 0, 0, 800, 440,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    });
    auto catalogue = std::make_shared<HWND>(nullptr);
    auto before = std::make_shared<std::set<HWND>>();
    steps.Do("Catalogs", [this, before] {
        *before = Shown();
        ClickMenu("Catalogs");
    });
    steps.Await("Work Teams...", [] { return ClickMenuItem("Work Teams..."); });
    steps.Await("the work teams",
                [catalogue, before] { return (*catalogue = Newcomer(*before)) != nullptr; });
    steps.Do("place the work teams", [catalogue] {
        SetWindowPos(*catalogue, nullptr, 820, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    });
    steps.Await("the work teams in place",
                [catalogue] { return ClientOnScreen(*catalogue).topLeft() == QPoint(820, 40); });
    // The catalogue lists the example's teams in this order.
    const auto team = [catalogue](int row) {
        return [catalogue, row] { return ListRow(GetDlgItem(*catalogue, 1017), row); };
    };
    const TaskTree plan = [] { return &GetActualPlan()->GetActivitySchema().GetStructure(); };
    const TaskTree templateTree = [heating] {
        return &(*heating)->GetPlan().GetActivitySchema().GetStructure();
    };
    std::map<std::string, Placed> placed;
    auto earlier = std::make_shared<std::set<Task*>>();
    const auto drop = [&](const std::string& what, int row, DesktopDrags::Spot to, TaskTree tree) {
        steps.Do(what + ": the rows before", [earlier, tree] { *earlier = TasksOf(*tree()); });
        const DesktopDrags::Spot away = [] { return QPoint(600, 300); };
        DragWorkTeam(what, {team(row), away, to});
        steps.Await(
            what + ": the new row",
            [&placed, what, earlier, tree] {
                Task* task = NewTask(*tree(), *earlier);
                if (task) placed[what] = PlaceOf(*tree(), task);
                return task != nullptr;
            },
            5);
    };
    // A person points at the names: the group's in the first column, its rows' in the second. The
    // ghost's top-left corner lies 3 pixels above and left of the pointer, and it is one row high.
    const auto onGroup = [this, plan](const std::string& group) {
        return [this, plan, group] {
            ActivityPlanView* view = Activities();
            return OnScreen(view->GetSafeHwnd(), POINT{20, RowTop(*view, GroupOf(*plan(), group)) + 6});
        };
    };
    const auto betweenFirstTwo = [this, plan](const std::string& group) {
        return [this, plan, group] {
            ActivityPlanView* view = Activities();
            Task* second = GroupOf(*plan(), group)->GetChildren().At(1);
            return OnScreen(view->GetSafeHwnd(), POINT{view->GetRowLevelWidth() + 20,
                                                       RowTop(*view, second) - view->GetRowHeight() / 2 + 3});
        };
    };
    const auto belowLast = [heating, templateTree] {
        ProjectTemplateWindow* view = (*heating)->GetView();
        const int below = RowTop(*view, templateTree()->Back()) + view->GetRowHeight();
        return OnScreen(view->GetSafeHwnd(), POINT{20, below + view->GetRowHeight() / 2 + 3});
    };
    drop("Painters on the group of the plumbers", 5, onGroup("Plumbers"), plan);
    drop("Carpenters between the first two electricians' rows", 4, betweenFirstTwo("Electricians"), plan);
    drop("Painters below the last row of Heating renewal", 5, belowLast, templateTree);
    SaveAndExit();
    // A changed template asks whether to save it; this one is left as it was.
    steps.Await("No to Heating renewal's question", [] { return AnswerMessageBox("No"); });
    ASSERT_TRUE(Run());
    const std::vector<std::pair<std::string, Placed>> expected{
        {"Painters on the group of the plumbers", {"Painters", "Plumbers", "Plumbers", true}},
        {"Carpenters between the first two electricians' rows",
         {"Carpenters", "Electricians", "Electricians", false}},
        {"Painters below the last row of Heating renewal", {"Painters", "none", "Electricians", true}}};
    for (const auto& [what, place] : expected) {
        ASSERT_TRUE(placed.count(what)) << what;
        EXPECT_EQ(placed[what], place) << what;
    }
    const std::string database = folders->DataFolder() + "/OribastDemo.db";
    const std::string underGroup = "SELECT COUNT(*) FROM TaskStructure s JOIN Task c ON c.id = s.child "
                                   "JOIN TaskType ct ON ct.id = c.taskType JOIN Task p ON p.id = s.parent "
                                   "JOIN TaskType pt ON pt.id = p.taskType WHERE ct.tekst = '";
    EXPECT_EQ(CountIn(database, underGroup + "Painters' AND pt.tekst = 'Plumbers'"), 1);
    EXPECT_EQ(CountIn(database, underGroup + "Carpenters' AND pt.tekst = 'Electricians'"), 1);
}

namespace
{
// Midnight of the Monday that begins the plan's week of the given number (1 for its first week).
Time MondayOfPlanWeek(int week)
{
    Time monday = GetActualPlan()->GetPeriod().From();
    monday.SetToDateOf(monday);
    return monday.SubtractDays(monday.Weekday()).AddDays(7 * (week - 1));
}

// The first day of the project's earliest activity.
Time FirstDayOf(const Project<Time>& project)
{
    Time first = project.GetActivities().Front()->GetDayRange().From().AsTime();
    for (const ProjectActivity<Time>* activity : project.GetActivities())
        first = std::min(first, activity->GetDayRange().From().AsTime());
    return first;
}
} // namespace

// "Office fit-out" dragged by its first bar, a little in from the left end, onto the example's own plan
// as the first steps say: let go on the second Site managers row in the plan's eighth week, the project,
// eight weeks long, cannot end before the plan does, so the pointer shows the no-drop cursor and nothing
// changes; let go on the same row at the Monday of the plan's fifth week, the whole template becomes
// a project from that day, each activity on a row of its work team, also saved.
TEST_F(DesktopDrags, OfficeFitOutGoesOntoTheExamplesPlanInItsFifthWeekAndNotInItsLastWeeks)
{
    WriteSettings("[Options]\nShowWelcomeDialog=0\nRunningDemo=1\n");
    OpenExamplePlan();
    TemplateWindow office = std::make_shared<ProjectTemplateFrameWindow*>(nullptr);
    OpenTemplate(0, "Office fit-out", QPoint(0, 560), office);
    // The lower half of the first bar, a little in from its left end (the end resizes the activity):
    // the project starts on the day let go on.
    const DesktopDrags::Spot press = [office] { return TemplateDragZone(*office, 10); };
    const TaskTree plan = [] { return &GetActualPlan()->GetActivitySchema().GetStructure(); };
    const auto atWeek = [this, plan](int week) {
        return [this, plan, week] {
            ActivityPlanView* view = Activities();
            RECT cells{};
            view->GetCellAreaRect(cells);
            const int day = view->GetColumnWidth() / 7;
            const int column = week - 1 - view->GetFirstColumn();
            Task* second = GroupOf(*plan(), "Site managers")->GetChildren().At(1);
            return OnScreen(view->GetSafeHwnd(), POINT{cells.left + column * view->GetColumnWidth() + day / 3,
                                                       RowTop(*view, second) + view->GetRowHeight() * 2 / 3});
        };
    };
    int projectsBefore = -1;
    std::size_t stepsBefore = 0;
    steps.Do("the plan before", [&] {
        projectsBefore = ProjectsTitled("Office fit-out");
        stepsBefore = Steps(GetActualPlan());
    });
    const auto refused = [this] {
        return IsWithin(CurrentTargetWindow(), Activities()->GetSafeHwnd()) && CursorIs(noDropCursor);
    };
    const DesktopDrags::Spot above = [] { return QPoint(300, 300); };
    DragBetweenWindows("onto the plan's eighth week", {press, above, atWeek(8)}, refused);
    steps.Do("nothing changed", [&] {
        EXPECT_EQ(ProjectsTitled("Office fit-out"), projectsBefore);
        EXPECT_EQ(Steps(GetActualPlan()), stepsBefore);
    });
    const auto welcome = [this] {
        return IsWithin(CurrentTargetWindow(), Activities()->GetSafeHwnd()) && !CursorIs(noDropCursor);
    };
    DragBetweenWindows("onto the plan's fifth week", {press, above, atWeek(5)}, welcome);
    Time first, monday;
    std::size_t made = 0;
    steps.Await("the project made", [&] {
        if (ProjectsTitled("Office fit-out") != projectsBefore + 1) return false;
        const Project<Time>& project = *GetActualPlan()->GetProjectList().Back();
        made = project.GetActivities().Count();
        first = FirstDayOf(project);
        monday = MondayOfPlanWeek(5);
        return true;
    });
    SaveAndExit();
    ASSERT_TRUE(Run());
    EXPECT_EQ(made, 8u);
    EXPECT_EQ(first, monday);
    const std::string database = folders->DataFolder() + "/OribastDemo.db";
    EXPECT_EQ(CountIn(database,
                      "SELECT COUNT(*) FROM PlanProjectActivity a JOIN PlanProject p ON p.id = a.project "
                      "JOIN Task t ON t.id = a.task JOIN TemplateProjectActivity ta ON ta.title = a.title "
                      "JOIN TemplateProject tp ON tp.id = ta.project AND tp.title = 'Office fit-out' "
                      "JOIN TemplateTaskStructure tt ON tt.id = ta.task "
                      "WHERE p.title = 'Office fit-out' AND t.taskType = tt.taskType"),
              8);
}

namespace
{
class RowOrder : public PlanGridItemFunctor
{
public:
    int operator()(LPARAM data) override
    {
        if (auto* rep = reinterpret_cast<PlanItemRep*>(data)) items.push_back(rep->GetItem());
        return 0;
    }
    std::vector<int> items;
};

DutyPlanView* Duties(HWND main)
{
    auto* splitter = dynamic_cast<CSplitterWnd*>(CWnd::FromHandle(GetDlgItem(main, AFX_IDW_PANE_FIRST)));
    return splitter ? dynamic_cast<DutyPlanView*>(splitter->GetPane(1, 0)) : nullptr;
}

bool DutySideHas(const Person* person)
{
    ActualPlan* plan = GetActualPlan();
    if (!plan) return false;
    for (const Resource* resource : plan->GetDutySchema().GetStructure())
        if (resource->GetPerson() == person) return true;
    return false;
}
} // namespace

// An employee the plan lacks, dragged from the employee catalogue with the mouse and let go between
// the first two row names of the duty plan, gets a row there, and the catalogue's row loses its
// "not in the plan" mark at once, on the screen too; Undo takes the row away and gives the mark back,
// Redo takes it again.
TEST_F(DesktopDrags, AnEmployeeDroppedOnTheDutyPlanLosesTheCataloguesMarkUntilUndone)
{
    WriteSettings("[Options]\nShowWelcomeDialog=0\nRunningDemo=1\n");
    OpenExamplePlan();
    auto nora = std::make_shared<Person*>(nullptr);
    steps.Do("an employee who is not in the plan", [nora] {
        *nora = new Person(0, "Nora Vik", "NV", 0);
        // She works the hours of the example's first work-hour profile, so her row brings duties.
        ASSERT_FALSE(WorkHourProfileList->IsEmpty());
        (*nora)->SetWorkHourProfile(WorkHourProfileList->begin()->second.get());
        ASSERT_EQ(InsertPerson(**nora), 0);
        PersonList->Insert(Row<Person>((*nora)->GetId(), 0), *nora);
    });
    auto catalogue = std::make_shared<HWND>(nullptr);
    auto before = std::make_shared<std::set<HWND>>();
    steps.Do("Catalogs", [this, before] {
        *before = Shown();
        ClickMenu("Catalogs");
    });
    steps.Await("Employees...", [] { return ClickMenuItem("Employees..."); });
    steps.Await("the employees", [catalogue, before] { return (*catalogue = Newcomer(*before)) != nullptr; });
    steps.Do("place the employees", [catalogue] {
        SetWindowPos(*catalogue, nullptr, 820, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    });
    steps.Await("the employees in place",
                [catalogue] { return ClientOnScreen(*catalogue).topLeft() == QPoint(820, 40); });
    const auto row = [catalogue, nora]() -> int {
        auto* window = dynamic_cast<FloatingPersonDialog*>(CWnd::FromHandle(*catalogue));
        if (!window) return -1;
        PersonListBox& list = window->GetList();
        for (int at = 0; at < list.GetRowCount(); ++at)
            if (list.At(at)->GetPerson() == *nora) return at;
        return -1;
    };
    // The handler's mark, and the pixel in the middle of its mark cell: black while it is drawn.
    const auto marked = [catalogue, row](bool expected) {
        return [catalogue, row, expected] {
            auto* window = dynamic_cast<FloatingPersonDialog*>(CWnd::FromHandle(*catalogue));
            const int at = row();
            if (!window || at < 0) return false;
            PersonListBox& list = window->GetList();
            if ((list.At(at)->IsInPlan() == 0) != expected) return false;
            RECT place{};
            list.SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&place));
            const RECT cell = list.GetColumns()->GetCellRect(place);
            const QImage shown = WidgetOf(list.GetSafeHwnd())->grab().toImage();
            const bool black =
                (shown.pixel((cell.left + cell.right) / 2 - 2, (cell.top + cell.bottom) / 2) & 0xFFFFFF) == 0;
            return black == expected;
        };
    };
    steps.Do("her row in sight", [catalogue, row] {
        SendMessage(GetDlgItem(*catalogue, 1017), LB_SETTOPINDEX, static_cast<WPARAM>(row()), 0);
    });
    steps.Await("Nora Vik listed with the mark", marked(true));
    const DesktopDrags::Spot from = [catalogue, row] { return ListRow(GetDlgItem(*catalogue, 1017), row()); };
    const DesktopDrags::Spot away = [] { return QPoint(600, 300); };
    // The ghost's top-left corner lies 3 pixels above and left of the pointer, and it is one row high.
    const DesktopDrags::Spot between = [this] {
        DutyPlanView* view = Duties(MainWindow());
        RowOrder order;
        view->EnumRows(order);
        POINT top{0, 0};
        view->RowToClient(order.items.at(1), top);
        return OnScreen(view->GetSafeHwnd(), POINT{20, top.y - view->GetRowHeight() / 2 + 3});
    };
    const auto running = [] {
        return StatusBarFeedBack::Shown().find("Drop the employee") != std::string::npos;
    };
    Drag("Nora Vik onto the duty plan", {from, away, between}, running, running,
         [running] { return !running(); });
    steps.Await(
        "her row in the plan", [nora] { return DutySideHas(*nora); }, 5);
    steps.Await("her mark gone", marked(false), 5);
    steps.Do("Ctrl+Z", [] { xserver::Key("ctrl+z"); });
    steps.Await(
        "her row gone again", [nora] { return !DutySideHas(*nora); }, 5);
    steps.Await("her mark back", marked(true), 5);
    steps.Do("Ctrl+Y", [] { xserver::Key("ctrl+y"); });
    steps.Await(
        "her row back", [nora] { return DutySideHas(*nora); }, 5);
    steps.Await("her mark gone once more", marked(false), 5);
    steps.Do("Plan", [this] { ClickMenu("Plan"); });
    steps.Await("Exit", [] { return ClickMenuItem("Exit"); });
    steps.Await("No to saving the plan", [] { return AnswerMessageBox("No"); });
    ASSERT_TRUE(Run());
}
