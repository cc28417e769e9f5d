/*
 * Sets up a small plan and a grid view whose rows show its tasks, as the base for tests of rows,
 * items and undo. SetUp makes the windows first, then the task tree, then the schema rows, and
 * last the view rows, since each step uses the results of those before it. Tests add content
 * through AddActivity and AddDuty and read it back with Items and Links. Seen can be set beside
 * them to log published events. TearDown empties the undo history and closes the windows while the
 * members still exist.
 */
#pragma once

#include "../core/ModelFixture.h"
#include "TestPlanView.h"

#include "commands/structure/InstallSchemaCommands.h"
#include "controls/PlanGrid.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/UndoClient.h"
#include "core/framework/UndoRegistry.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/windows/WinStyles.h"
#include "views/rows/PlanLeafActivityItemBehaviour.h"
#include "views/rows/PlanRootActivityItemBehaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// A plan over June 2024 with its own undo history, built in code.
struct UndoablePlan : model_fixture::ModelPlan<Time>, UndoClient {
    using ModelPlan::ModelPlan;
};

// Keeps every event of class E published while it lives.
template <class E> class Seen : public EventSubscriber
{
public:
    Seen() { AddEntry(new TypedOnEventEntry<Seen, E>(this, &Seen::On)); }
    // Stores the numbers onEvent draws from the event, not the event pointer, so the log can be
    // read after the event is gone.
    void On(E* event) { events.push_back(onEvent(event)); }
    // Unless a test replaces this, each event adds an empty vector, so events.size() still tells
    // how many came.
    std::function<std::vector<long>(E*)> onEvent = [](E*) { return std::vector<long>{}; };
    std::vector<std::vector<long>> events;
};

// The task tree Root { First, Second }, Other over a plan of June 2024, shown in a stand-in view:
// one row per task in tree order, the root row first.
class TaskRowsFixture : public ::testing::Test
{
protected:
    static Time Day(int day, int hour = 0) { return model_fixture::Date(2024, 6, day, hour); }

    void SetUp() override
    {
        InstallSchemaCommands();
        SetUndoDepth(20);
        // Window classes are registered ahead of the windows, because Windows creates a window
        // only from a class it already knows.
        RegisterPlanGridClass(GetModuleHandle(nullptr));
        // A failed assertion here leaves SetUp; GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 600, 400, nullptr, nullptr));
        ASSERT_TRUE(view.CreateInParent(&frame));
        view.MoveWindow(0, 0, 400, 300);

        // The tree must be complete before the rows are added, as AddRow picks the behaviour by
        // whether the task has children at that moment.
        root = NewTask(rootTeam.get(), nullptr);
        first = NewTask(team.get(), root);
        second = NewTask(team.get(), root);
        other = NewTask(otherTeam.get(), nullptr);
        // Gives the tasks their schema rows, which AddActivity and Items look up with FindRow.
        plan.GetActivitySchema().CreateRows();
        rootRep = AddRow(0, root);
        firstRep = AddRow(rootRep->GetRow(), first);
        secondRep = AddRow(rootRep->GetRow(), second);
        otherRep = AddRow(0, other);
    }
    void TearDown() override
    {
        // Done while the plan is alive: the members are destroyed only after TearDown has
        // returned.
        GetUndoRegistry().Clear(&plan);
        frame.DestroyWindow();
    }

    // Hangs the task under its parent, or appends it at the top level when parent is null. It
    // makes no schema row, so a task created after SetUp has none until rows are created for it.
    Task* NewTask(TaskType* workTeam, Task* parent)
    {
        auto& tasks = Tasks();
        auto* task = new Task(&tasks, tasks, workTeam, window);
        if (parent)
            parent->AddChild(task);
        else
            tasks.Append(task);
        return task;
    }
    // A row for the task with the behaviour its kind of task gets.
    PlanItemRep* AddRow(int parentRow, Task* task)
    {
        auto* rep = new PlanItemRep(&view);
        // The representation comes first because its address is the row's data; the number the
        // view returns is then stored in it. Parent row 0 puts the row at the top level, as for
        // Root and Other.
        rep->SetRow(view.AddRow(parentRow, reinterpret_cast<LPARAM>(rep)));
        // In the tree from SetUp only Root takes the second branch; First, Second and Other have
        // no children.
        if (task->GetChildren().IsEmpty())
            rep->SetBehaviour(new PlanLeafActivityItemBehaviour(&view, rep, &plan, task));
        else
            rep->SetBehaviour(new PlanRootActivityItemBehaviour(&view, rep, &plan, task));
        return rep;
    }
    // Needs a task that already has a schema row. The item is filed under the start of its period
    // and takes its requirements from the task's type entries.
    PlanItem<Task, Resource, Time>* AddActivity(Task* task, const Range<Time>& period)
    {
        auto* row = plan.GetActivitySchema().FindRow(task);
        auto* item = new PlanItem<Task, Resource, Time>(row, period, task->GetTypeEntries());
        row->Insert(period.From(), item);
        return item;
    }
    // A duty of the plan's one employee, made on first use.
    PlanItem<Resource, Task, Time>* AddDuty(const Range<Time>& period)
    {
        auto& duties = plan.GetDutySchema();
        // The first call makes the resource and its row; later calls find the schema filled and
        // add to the same row.
        if (duties.IsEmpty()) {
            auto& resources = duties.GetStructure();
            resources.Append(new Resource(&resources, 1, 1, anna.get(), window));
            duties.CreateRows();
        }
        auto* row = duties.Front();
        auto* item = new PlanItem<Resource, Task, Time>(row, period, anna->GetRequirements());
        row->Insert(period.From(), item);
        return item;
    }
    // The pieces of the item that are linked to the other side.
    template <class Item> static int Links(Item* item)
    {
        int links = 0;
        // Goes through every assignment of every requirement and counts those with a partner. An
        // item with two assignments, one of them linked, gives 1, and an item without requirements
        // gives 0.
        for (auto* requirement : item->GetRequirements())
            for (const auto& entry : requirement->GetAssignments())
                links += entry.second->GetPartner() ? 1 : 0;
        return links;
    }
    Structure<Task>& Tasks() { return plan.GetActivitySchema().GetStructure(); }
    int Items(Task* task) { return static_cast<int>(plan.GetActivitySchema().FindRow(task)->Count()); }

    Range<Time> window{Day(1), Day(29)};
    std::unique_ptr<TaskType> rootTeam = std::make_unique<TaskType>(1, "Builders", "BU", 0);
    std::unique_ptr<TaskType> team = std::make_unique<TaskType>(2, "Carpenters", "CA", 0);
    std::unique_ptr<TaskType> otherTeam = std::make_unique<TaskType>(3, "Painters", "PA", 0);
    std::unique_ptr<Person> anna = std::make_unique<Person>(5, "Anna", "AN", 0);
    // Declared after the window, the teams and the person, so it is destroyed before them; its
    // tasks are built on plain pointers to those teams.
    UndoablePlan plan{&window, window};
    Task* root = nullptr;
    Task* first = nullptr;
    Task* second = nullptr;
    Task* other = nullptr;
    CWnd frame;
    TestPlanView view;
    PlanItemRep* rootRep = nullptr;
    PlanItemRep* firstRep = nullptr;
    PlanItemRep* secondRep = nullptr;
    PlanItemRep* otherRep = nullptr;
};
