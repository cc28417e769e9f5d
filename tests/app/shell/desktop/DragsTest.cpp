#include "DesktopDrags.h"
#include "XServer.h"

#include "controls/IPlanGrid.h"
#include "controls/PlanGridItemFunctor.h"
#include "core/framework/CommandStack.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/Structure.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"
#include "dragdrop/DragSession.h"
#include "dragdrop/DropTargetRegistry.h"
#include "dragdrop/PlanItemRep.h"
#include "dragdrop/ZQDropTarget.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/messages/Input.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/Window.h"
#include "views/planview/ActivityPlanView.h"
#include "views/planview/StatusBarFeedBack.h"
#include "views/rows/TaskPlanItemRepBehaviour.h"
#include "views/templates/ProjectTemplateFrameWindow.h"
#include "views/templates/ProjectTemplateWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <sqlite3.h>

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
    steps.Do("Plan", [&] { ClickMenu("Plan"); });
    steps.Await("Save", [] { return ClickMenuItem("Save"); });
    steps.Await("saved", [] { return !GetActualPlan()->IsDirty(); });
    steps.Do("Plan", [&] { ClickMenu("Plan"); });
    steps.Await("Exit", [] { return ClickMenuItem("Exit"); });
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
    steps.Do("Plan", [this] { ClickMenu("Plan"); });
    steps.Await("Save", [] { return ClickMenuItem("Save"); });
    steps.Await("saved", [] { return !GetActualPlan()->IsDirty(); });
    steps.Do("Plan", [this] { ClickMenu("Plan"); });
    steps.Await("Exit", [] { return ClickMenuItem("Exit"); });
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
