#pragma once

#include "../core/ModelFixture.h"
#include "TestPlanView.h"

#include "controls/PlanGrid.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/plan/Structure.h"
#include "core/plan/StructureVisitor.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanItemPicture.h"
#include "graphics/pictures/TemplateActivityPicture.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/windows/WinStyles.h"
#include "views/behaviours/ActivityViewBehaviour.h"
#include "views/planview/RedrawItemEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

// Activity rows of plans built in memory, shown in stand-in views over real grids.
namespace activity_view
{
using model_fixture::Date;
using model_fixture::ModelPlan;

// Tells the two kinds of rebuild apart.
class CountingPlanView : public TestPlanView
{
public:
    int refreshes1 = 0;
    int refreshes2 = 0;
    void Refresh() override { ++refreshes1; }
    void Refresh2() override { ++refreshes2; }
};

// The behaviour of a task row: it hands its task to structure visitors.
class TaskRowBehaviour : public PlanItemRepBehaviour
{
public:
    TaskRowBehaviour(IPlanView* view, PlanItemRep* rep, Task* task)
        : PlanItemRepBehaviour(view, rep), task_(task)
    {
    }
    void Accept(PlanItemRepBehaviourVisitor&) override {}
    void VisitItem(StructureVisitor& visitor) override
    {
        if (task_) visitor.VisitTask(*task_);
    }
    void DrawHeader(const DRAWITEMSTRUCT&) override {}

private:
    Task* task_;
};

// The shared part of the activity behaviours over one plan or template.
class TestActivityBehaviour : public ActivityViewBehaviour
{
public:
    TestActivityBehaviour(IPlanView* view, PlanInstance* plan) : ActivityViewBehaviour(view), plan_(plan) {}
    COLORREF GetBackgroundColour() override { return 0; }
    int GetOriginMinutes() override { return 0; }
    int GetOriginWeekday() override { return 0; }
    void SetCommandPending(int) override {}
    PlanInstance* GetPlanInstance() override { return plan_; }
    IPlanViewDropTargetImpl* CreateDropTargetImpl(DragSession*, PlanViewDropTarget*) override
    {
        return nullptr;
    }

    using ActivityViewBehaviour::FindProjectRow;
    using ActivityViewBehaviour::FindTaskRow;

private:
    PlanInstance* plan_;
};

// The rows whose redraw was asked for, with the window that was asked.
class RedrawLog : public EventSubscriber
{
public:
    using Entry = std::pair<CWnd*, int>;
    RedrawLog() { AddEntry(new TypedOnEventEntry<RedrawLog, RedrawItemEvent>(this, &RedrawLog::OnRedraw)); }
    void OnRedraw(RedrawItemEvent* event) { entries.emplace_back(event->GetView(), event->GetRowKey()); }
    std::vector<Entry> Taken() { return std::exchange(entries, {}); }

    std::vector<Entry> entries;
};

// A plan with leaf tasks of one work team and employee rows for the given people; the plan kind is
// built from the date window and the period.
template <class TimeT, class PlanT = ModelPlan<TimeT>> struct TeamPlan {
    using TaskRowT = PlanSchemaRow<Task, Resource, TimeT>;
    using DutyRowT = PlanSchemaRow<Resource, Task, TimeT>;
    using ItemT = PlanItem<Task, Resource, TimeT>;
    using DutyT = PlanItem<Resource, Task, TimeT>;

    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    std::unique_ptr<TaskType> team = model_fixture::WorkTeam(1);
    std::vector<std::unique_ptr<Person>> people;
    PlanT plan;
    std::vector<TaskRowT*> taskRows;
    std::vector<DutyRowT*> dutyRows;

    TeamPlan(const Range<TimeT>& period, int tasks, int employees) : plan(&window, period)
    {
        auto& structure = plan.GetActivitySchema().GetStructure();
        for (int i = 0; i < tasks; ++i)
            structure.Append(new Task(&structure, structure, team.get(), window));
        plan.GetActivitySchema().CreateRows();
        for (auto* row : plan.GetActivitySchema())
            taskRows.push_back(row);
        auto& resources = plan.GetDutySchema().GetStructure();
        for (int i = 0; i < employees; ++i) {
            people.push_back(std::make_unique<Person>(10 + i, "Employee", "EE", 0));
            resources.Append(new Resource(&resources, i + 1, i + 1, people.back().get(), window));
        }
        plan.GetDutySchema().CreateRows();
        for (auto* row : plan.GetDutySchema())
            dutyRows.push_back(row);
    }

    PlanInstance* Instance() { return &plan; }
    Task* TaskAt(int index) { return taskRows[index]->GetItem(); }
    Resource* EmployeeAt(int index) { return dutyRows[index]->GetItem(); }

    ItemT* AddItem(int task, const Range<TimeT>& period)
    {
        auto* item = new ItemT(taskRows[task], period, TaskAt(task)->GetTypeEntries());
        (void)taskRows[task]->Insert(period.From(), item);
        return item;
    }
    DutyT* AddDuty(int employee, const Range<TimeT>& period)
    {
        auto* duty = new DutyT(dutyRows[employee], period, people[employee]->GetRequirements());
        (void)dutyRows[employee]->Insert(period.From(), duty);
        return duty;
    }
    // Pairs the item's first requirement with a new duty of the employee over the period; answers
    // the activity-side piece.
    Assignment<Task, Resource, TimeT>* Staff(ItemT* item, int employee, const Range<TimeT>& period)
    {
        DutyT* duty = AddDuty(employee, period);
        model_fixture::Pair(*item->GetRequirements().Front(), *duty->GetRequirements().Front(), period);
        for (const auto& [from, piece] : item->GetRequirements().Front()->GetAssignments())
            if (piece->GetPartner()) return piece.get();
        return nullptr;
    }
};

// Stand-in views in one frame window.
class ActivityViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterPlanGridClass(GetModuleHandle(nullptr));
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 900, 400, nullptr, nullptr));
    }
    void TearDown() override { frame.DestroyWindow(); }

    CountingPlanView& NewView()
    {
        views.push_back(std::make_unique<CountingPlanView>());
        CountingPlanView& view = *views.back();
        EXPECT_TRUE(view.CreateInParent(&frame));
        view.MoveWindow(static_cast<int>(views.size() - 1) * 450, 0, 400, 300);
        return view;
    }

    // A grid row for the schema row, with its real row picture in the view's picture.
    template <class Picture, class SchemaRow> Picture* AddRow(TestPlanView& view, SchemaRow* row, Task* task)
    {
        auto* rep = new PlanItemRep(&view);
        rep->SetBehaviour(new TaskRowBehaviour(&view, rep, task));
        rep->SetRow(view.AddRow(0, reinterpret_cast<LPARAM>(rep)));
        auto* picture = new Picture(row, &rep->GetItemIndex());
        rep->SetPicture(new PlanItemPicture(picture, &view));
        return picture;
    }
    PlanActivityPicture* AddPlanRow(TestPlanView& view, PlanSchemaRow<Task, Resource, Time>* row)
    {
        return AddRow<PlanActivityPicture>(view, row, row->GetItem());
    }
    TemplateActivityPicture* AddTemplateRow(TestPlanView& view, PlanSchemaRow<Task, Resource, TimeSpan>* row)
    {
        return AddRow<TemplateActivityPicture>(view, row, row->GetItem());
    }

    CWnd frame;
    // After the frame, so the views go first.
    std::vector<std::unique_ptr<CountingPlanView>> views;
    RedrawLog redraws;
};
} // namespace activity_view
