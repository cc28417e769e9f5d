/*
 * Prepares a database with stored templates and gives tests the means to open their windows, send
 * commands and read the result. SetUp fills the catalogues, inserts the template headers and then
 * saves content for Bridge and Week through the plan classes, so the windows load what was really
 * stored. The Open methods note each window handle, and TearDown destroys those still open.
 * Commands go in as window messages, while row titles and bars are collected by functors and
 * visitors that walk the view's rows.
 */
#include "TemplateWindowFixture.h"

#include "UseResolution.h"

#include "../core/ModelFixture.h"

#include "app/ResolutionManager.h"
#include "controls/CPlanGridWnd.h"
#include "controls/PlanGrid.h"
#include "controls/PlanGridItemFunctor.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/TaskType.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/Resource.h"
#include "core/plan/StructureVisitor.h"
#include "core/plan/Task.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "db/templates/DutyTemplateRegister.h"
#include "db/templates/ProjectTemplateRegister.h"
#include "dragdrop/PlanItemRep.h"
#include "graphics/Graphic.h"
#include "graphics/Visitor.h"
#include "platform/mfc/CCmdUI.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"
#include "views/planview/PlanView.h"
#include "views/rows/PlanItemRepBehaviour.h"
#include "views/templates/DutyTemplateFrameWindow.h"
#include "views/templates/ProjectTemplateFrameWindow.h"
#include "views/templates/TemplateFrameWindowClasses.h"

#include <functional>
#include <utility>

using model_fixture::Days;

namespace
{
// Records the state a command's update handler sets.
class RecordingCmdUI : public CCmdUI
{
public:
    // Keeps the state in a field and calls no base method, so no menu or button is needed to hold
    // it.
    void Enable(BOOL on) override { enabled = on != 0; }
    void SetCheck(int check) override { checked = check != 0; }
    void SetRadio(BOOL) override {}
    void SetText(LPCSTR) override {}
    // Starts as true, so a handler that never calls Enable leaves the command counted as enabled.
    bool enabled = true;
    bool checked = false;
};

// Counts the bars of activity items and duties of a template.
class CountBars : public Visitor
{
public:
    // Both kinds of bar add to the same counter, which lets one visitor serve project and duty
    // templates alike.
    int VisitTemplateActivityGraphic(TemplateActivityGraphic*) override
    {
        ++count;
        return 0;
    }
    int VisitTemplateVagtGraphic(TemplateVagtGraphic*) override
    {
        ++count;
        return 0;
    }
    int count = 0;
};

// Runs a function on the representation of every row, in the grid's order.
class EachRow : public PlanGridItemFunctor
{
public:
    explicit EachRow(std::function<void(PlanItemRep&)> function) : function_(std::move(function)) {}
    int operator()(LPARAM data) override
    {
        // Rows without data are skipped, since the function takes a reference and needs a real
        // object.
        if (data) function_(*reinterpret_cast<PlanItemRep*>(data));
        return 0;
    }

private:
    std::function<void(PlanItemRep&)> function_;
};

// Picks the title by the kind of item visited: the type title for a task, the name for a resource.
// The dash remains when neither method is called.
class TitleVisitor : public StructureVisitor
{
public:
    void VisitTask(Task& task) override { title = task.GetTypeTitle(); }
    void VisitResource(Resource& resource) override { title = resource.GetName(); }
    std::string title = "-";
};
} // namespace

void TemplateWindowTest::SetUp()
{
    PlanDatabaseTest::SetUp();
    // Message boxes are answered from the queue in order, and their texts are kept in asked. With
    // the queue empty the answer is No, so an unexpected question doesn't halt the run.
    SetMessageBoxAnswerer([this](HWND, LPCSTR text, LPCSTR, UINT) {
        asked.emplace_back(text);
        if (answers.empty()) return IDNO;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    });
    SetUndoDepth(10);
    UseResolution(1);
    RegisterPlanGridClass(GetModuleHandle(nullptr));
    RegisterProjectTemplateWindowClass();
    RegisterProjectTemplateFrameWindowClass(GetModuleHandle(nullptr));
    RegisterDutyTemplateFrameWindowClass(GetModuleHandle(nullptr));
    carpenters = new TaskType(7, "Carpenters", "CA", 0);
    // Carpenters get one requirement and painters none; StoreBridge builds its items from the
    // carpenters' list.
    carpenters->GetRequirements().push_back(std::make_unique<ResourceRequirement>(100, "Trade"));
    TaskTypeList->Insert(Row<TaskType>(7, 0), carpenters);
    painters = new TaskType(8, "Painters", "PA", 0);
    TaskTypeList->Insert(Row<TaskType>(8, 1), painters);
    anna = new Person(5, "Anna", "AN", 0);
    PersonList->Insert(Row<Person>(5, 0), anna);
    jon = new Person(6, "Jon", "JO", 0);
    PersonList->Insert(Row<Person>(6, 1), jon);
    // Both project templates get a header of two weeks, but only Bridge gets content later, so
    // Tower opens as a template without stored tasks.
    for (ProjectTemplateID* header : {&bridge, &tower}) {
        header->title.AssignChars(header == &bridge ? "Bridge" : "Tower");
        header->site.AssignChars("North");
        header->weeks = 2;
        ASSERT_EQ(InsertProjectTemplateID(*header), 0);
    }
    week.title.AssignChars("Week");
    week.weeks = 1;
    week.period = Range<Time>(Date(2024, 1, 1), Date(2025, 1, 1));
    ASSERT_EQ(InsertDutyTemplateID(week), 0);
    // The headers have to be in the database by now, as the plans below are built from them.
    StoreBridge();
    StoreWeek();
    // Drops what the preparation itself produced, so a test finds only the questions and messages
    // it caused.
    asked.clear();
    messages.clear();
}

void TemplateWindowTest::TearDown()
{
    // Whatever a test left open ends without a question.
    for (HWND window : opened_)
        if (IsWindow(window)) ::DestroyWindow(window);
    // Handles what the closing windows posted before the base class takes down its part.
    RunPendingMessages();
    SetUndoDepth(0);
    PlanDatabaseTest::TearDown();
}

// Saves a parent task with one child and two project activities in the first row. The rows are
// created after the tree is complete, and the items go in after the rows exist.
void TemplateWindowTest::StoreBridge()
{
    TemplatePlan plan(bridge);
    plan.Load();
    auto& tasks = plan.GetActivitySchema().GetStructure();
    auto* parent = new Task(&tasks, tasks, carpenters);
    tasks.Append(parent);
    parent->AddChild(new Task(&tasks, tasks, carpenters));
    tasks.SetFlag(1);
    plan.GetActivitySchema().CreateRows();
    auto* row = plan.GetActivitySchema().Front();
    Project<TimeSpan>* project = plan.GetProject();
    // Gives the periods from day 2 to 4 and from day 5 to 7, which don't overlap and fit in the
    // two weeks of the template. Each item has an activity of its own in the same project.
    for (int day : {2, 5}) {
        auto* activity = new ProjectActivity<TimeSpan>(project);
        project->AddActivity(activity);
        auto* item = new PlanItem<Task, Resource, TimeSpan>(row, Range<TimeSpan>(Days(day), Days(day + 2)),
                                                            carpenters->GetRequirements());
        row->Insert(item->GetPeriod().From(), item).reset();
        item->SetProjectActivity(activity);
    }
    row->SetFlag(1);
    plan.SetFlag(1);
    ASSERT_TRUE(plan.Save());
}

// Puts two people in the template and gives each one shift. The resources are written with SQL and
// then read back by a second plan, which adds the shifts and saves.
void TemplateWindowTest::StoreWeek()
{
    // The first load makes the template's tables.
    {
        DutyTemplatePlan empty(week);
        empty.Load();
    }
    // The resource types 5 and 6 are the ids of Anna and Jon in the person list, through which the
    // loop below reaches their requirements.
    RunSql("INSERT INTO Resource (id, resourceType, fra, til, seq) VALUES "
           "(1, 5, '2024-01-01 00:00:00', '2025-01-01 00:00:00', 1), "
           "(2, 6, '2024-01-01 00:00:00', '2025-01-01 00:00:00', 2)");
    DutyTemplatePlan plan(week);
    plan.Load();
    ASSERT_EQ(plan.GetDutySchema().Count(), 2u);
    int day = 0;
    for (auto* row : plan.GetDutySchema()) {
        // The first row gets 8 to 16 on day 0 and the second the same hours on day 2.
        const Range<TimeSpan> shift(TimeSpan(day, 8, 0, 0), TimeSpan(day, 16, 0, 0));
        row->Insert(shift.From(), new PlanItem<Resource, Task, TimeSpan>(
                                      row, shift, row->GetItem()->GetPerson()->GetRequirements()))
            .reset();
        row->SetFlag(1);
        day += 2;
    }
    plan.SetFlag(1);
    ASSERT_TRUE(plan.Save());
}

ProjectTemplateFrameWindow* TemplateWindowTest::OpenBridge()
{
    ProjectTemplateFrameWindow* frame = OpenProjectTemplateWindow(bridge);
    // Only a window that opened is noted for TearDown; on failure the caller gets the null pointer
    // and must check it.
    if (frame) opened_.push_back(frame->m_hWnd);
    return frame;
}

ProjectTemplateFrameWindow* TemplateWindowTest::OpenTower()
{
    ProjectTemplateFrameWindow* frame = OpenProjectTemplateWindow(tower);
    if (frame) opened_.push_back(frame->m_hWnd);
    return frame;
}

DutyTemplateFrameWindow* TemplateWindowTest::OpenWeek()
{
    DutyTemplateFrameWindow* frame = OpenDutyTemplateWindow(week);
    if (frame) opened_.push_back(frame->m_hWnd);
    return frame;
}

// As from a menu, with what the command posted handled before the next one comes.
void TemplateWindowTest::Command(HWND window, UINT id)
{
    // A high word of 0 and a null lParam mark the command as coming from a menu, so the id must
    // fit in the low 16 bits. SendMessage returns only when the handler has finished.
    SendMessage(window, WM_COMMAND, id, 0);
    RunPendingMessages();
}

bool TemplateWindowTest::Enabled(HWND window, UINT id)
{
    RecordingCmdUI state;
    state.m_nID = id;
    // FALSE keeps a command without a handler from being disabled, so such a command reads as
    // enabled. The handle must belong to a window with a lasting CWnd object, because
    // FromHandlePermanent makes no temporary one.
    state.DoUpdate(CWnd::FromHandlePermanent(window), FALSE);
    return state.enabled;
}

bool TemplateWindowTest::Checked(HWND window, UINT id)
{
    // Here the default is false, so a command reads as checked only if its handler sets a check
    // other than 0.
    RecordingCmdUI state;
    state.m_nID = id;
    state.DoUpdate(CWnd::FromHandlePermanent(window), FALSE);
    return state.checked;
}

std::vector<std::string> TemplateWindowTest::RowTitles(PlanView<CPlanGridWnd>* view)
{
    std::vector<std::string> titles;
    EachRow functor([&titles](PlanItemRep& rep) {
        // A new visitor for each row keeps the title of the row above from being carried over. A
        // row without a behaviour still adds a dash, so the titles stay in step with the rows that
        // have data.
        TitleVisitor visitor;
        if (rep.GetBehaviour()) rep.GetBehaviour()->VisitItem(visitor);
        titles.push_back(visitor.title);
    });
    view->EnumRows(functor);
    return titles;
}

int TemplateWindowTest::Bars(PlanView<CPlanGridWnd>* view)
{
    CountBars counter;
    EachRow functor([&counter](PlanItemRep& rep) {
        // Rows without a picture add nothing. The one counter runs through all the rows, so the
        // result is the total for the view.
        if (rep.GetPicture()) rep.GetPicture()->AcceptAll(&counter);
    });
    view->EnumRows(functor);
    return counter.count;
}
