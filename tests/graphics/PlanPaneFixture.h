#pragma once

#include "UseResolution.h"
#include "../core/ModelFixture.h"
#include "../views/planview/PlanViewFixture.h"

#include "app/ResolutionManager.h"
#include "controls/PlanGrid.h"
#include "core/framework/UndoClient.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/Structure.h"
#include "graphics/pictures/RowPictureBuilders.h"
#include "graphics/selection/SelectionHandler.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"
#include "views/rows/PlanLeafActivityItemBehaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// One side of a small plan shown by a real plan view: a column per day of the plan and a row per
// task or per employee, each with the row picture the view's rows build.
namespace plan_pane
{
using model_fixture::Date;

struct HistoryPlan : model_fixture::ModelPlan<Time>, UndoClient {
    using ModelPlan::ModelPlan;
};

// Two tasks of a work team with the given number of competences and two employees, over the two
// weeks from Monday 4 March 2024, with an undo history.
struct PanePlan {
    using Item = PlanItem<Task, Resource, Time>;
    using Duty = PlanItem<Resource, Task, Time>;

    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    std::unique_ptr<TaskType> team;
    std::vector<std::unique_ptr<Person>> people;
    HistoryPlan plan{&window, Range<Time>(Date(2024, 3, 4), Date(2024, 3, 18))};

    explicit PanePlan(int competences) : team(model_fixture::WorkTeam(competences))
    {
        auto& tasks = plan.GetActivitySchema().GetStructure();
        for (int i = 0; i < 2; ++i)
            tasks.Append(new Task(&tasks, tasks, team.get(), window));
        plan.GetActivitySchema().CreateRows();
        auto& resources = plan.GetDutySchema().GetStructure();
        for (int i = 0; i < 2; ++i) {
            people.push_back(std::make_unique<Person>(10 + i, "Employee", i ? "EB" : "EA", 0));
            resources.Append(new Resource(&resources, i + 1, i + 1, people.back().get(), window));
        }
        plan.GetDutySchema().CreateRows();
    }

    PlanInstance* Instance() { return &plan; }
    PlanSchemaRow<Task, Resource, Time>* TaskRow(int i)
    {
        return plan.GetActivitySchema().At(std::size_t(i));
    }
    PlanSchemaRow<Resource, Task, Time>* DutyRow(int i) { return plan.GetDutySchema().At(std::size_t(i)); }
    Item* AddItem(int task, const Range<Time>& period)
    {
        auto* item = new Item(TaskRow(task), period, TaskRow(task)->GetItem()->GetTypeEntries());
        (void)TaskRow(task)->Insert(period.From(), item);
        return item;
    }
    Duty* AddDuty(int employee, const Range<Time>& period)
    {
        auto* duty = new Duty(DutyRow(employee), period, people[std::size_t(employee)]->GetRequirements());
        (void)DutyRow(employee)->Insert(period.From(), duty);
        return duty;
    }
    // A new duty of the employee over the period fills that part of the item's requirement.
    void Staff(Item* item, int requirement, int employee, const Range<Time>& period)
    {
        auto it = item->GetRequirements().begin();
        std::advance(it, requirement);
        model_fixture::Pair(**it, *AddDuty(employee, period)->GetRequirements().Front(), period);
    }
};

// The test behaviour with the picture behaviour the test asks for.
class PaneBehaviour : public TestViewBehaviour
{
public:
    PaneBehaviour(IPlanView* view, PlanInstance* plan, std::function<PlanViewPictureBehaviour*()> picture)
        : TestViewBehaviour(view, plan), picture_(std::move(picture))
    {
    }
    PlanViewPictureBehaviour* CreatePictureBehaviour() override { return picture_ ? picture_() : nullptr; }

private:
    std::function<PlanViewPictureBehaviour*()> picture_;
};

class PlanPane : public PlanView<CPlanGridWnd>
{
public:
    PlanPane(PanePlan& plan, bool duties) : plan_(plan), duties_(duties) {}
    const char* GetDragHint() override { return ""; }
    const char* GetResizeHint() override { return ""; }
    const char* GetMoveHint() override { return ""; }

    std::vector<PlanItemRep*> reps;
    // Made at each attach; none by default.
    std::function<PlanViewPictureBehaviour*()> pictureBehaviour;

protected:
    PlanViewBehaviour* CreateViewBehaviour() override
    {
        auto* behaviour = new PaneBehaviour(this, plan_.Instance(), pictureBehaviour);
        behaviour->originMinutes = static_cast<int>(plan_.plan.GetPeriod().From().ToMinutes());
        const int days = static_cast<int>(plan_.plan.GetPeriod().Days());
        for (int day = 0; day < days; ++day)
            AddColumn(0);
        reps.clear();
        for (int i = 0; i < 2; ++i) {
            auto* rep = new PlanItemRep(this);
            rep->SetRow(AddRow(0, reinterpret_cast<LPARAM>(rep)));
            reps.push_back(rep);
            if (duties_) {
                rep->SetBehaviour(new TestRowBehaviour(this, rep, 0));
                BuildPlanVagtPicture(this, rep, &plan_.plan, plan_.DutyRow(i)->GetItem());
            } else {
                rep->SetBehaviour(
                    new PlanLeafActivityItemBehaviour(this, rep, &plan_.plan, plan_.TaskRow(i)->GetItem()));
            }
        }
        return behaviour;
    }
    void OnPlanAttached() override {}
    void InitGrid() override {}
    LRESULT OnGetAddItemData(LPARAM payload) override { return payload; }
    void OnReleaseAddItemData(LPARAM) override {}

private:
    PanePlan& plan_;
    bool duties_;
};

// A frame holding one pane over the plan, 40 pixels a day. The pane's bars are built again after
// each change the test makes, as the view's behaviours do.
class PlanPaneTest : public ::testing::Test
{
protected:
    static constexpr int DayWidth = 40;

    void SetUp() override
    {
        UseResolution(1);
        SetUndoDepth(10);
        RegisterPlanGridClass(GetModuleHandle(nullptr));
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 700, 400, nullptr, nullptr));
    }
    void TearDown() override
    {
        ClearSelection();
        if (pane) {
            pane->DetachPlan();
            pane->DestroyWindow();
        }
        frame.DestroyWindow();
        RunPendingMessages();
        ResetKeyStates();
        GetUndoRegistry().Clear(model.Instance());
        SetUndoDepth(0);
    }

    // Shows the plan's tasks, or its employees, once the test has filled the plan.
    PlanPane& Show(bool duties, std::function<PlanViewPictureBehaviour*()> pictureBehaviour = {})
    {
        pane = std::make_unique<PlanPane>(model, duties);
        pane->pictureBehaviour = std::move(pictureBehaviour);
        EXPECT_TRUE(pane->CreateInParent(&frame));
        pane->MoveWindow(0, 0, 660, 300);
        pane->SetColumnWidth(DayWidth);
        pane->AttachPlan();
        pane->UpdateWindow();
        return *pane;
    }
    void Rebuild()
    {
        pane->DetachPlan();
        pane->AttachPlan();
        pane->UpdateWindow();
    }
    void Undo()
    {
        ASSERT_TRUE(GetUndoRegistry().CanUndo(model.Instance()));
        GetUndoRegistry().Undo(model.Instance());
        Rebuild();
    }
    Time Day(int n, int hour = 0) const { return Date(2024, 3, 4 + n, hour); }
    Range<Time> Days(int from, int to) const { return Range<Time>(Day(from), Day(to)); }
    // The client point of the row at the given index, in the middle of the given day.
    POINT At(int row, int day, int y = 5)
    {
        POINT origin{0, 0};
        EXPECT_TRUE(pane->RowToClient(pane->reps.at(row)->GetRow(), origin));
        return POINT{origin.x + day * DayWidth + DayWidth / 2, origin.y + y};
    }
    void Mouse(UINT message, POINT point) { SimulateMouse(pane->m_hWnd, message, point); }

    PanePlan model{1};
    CWnd frame;
    std::unique_ptr<PlanPane> pane;
};
} // namespace plan_pane
