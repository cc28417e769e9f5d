#pragma once

#include "../core/ModelFixture.h"
#include "../core/PieceDump.h"
#include "../views/planview/PlanViewFixture.h"
#include "UseResolution.h"

#include "app/ResolutionManager.h"
#include "app/settings/Options.h"
#include "commands/plan-items/PlanMoveActivityEvent.h"
#include "commands/plan-items/PlanMoveVagtEvent.h"
#include "controls/PlanGrid.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/framework/UndoClient.h"
#include "core/framework/UndoRegistry.h"
#include "graphics/pictures/RowPictureBuilders.h"
#include "interaction/bars/MoveScenarioBase.h"
#include "interaction/gestures/ClippedFocusRect.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"

#include "core/plan/ActualPlan.h"
#include "core/plan/PlanID.h"
#include "views/behaviours/PlanVagtViewBehaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Real plan views of both sides of a week plan, side by side in one frame, with input queued to
// them as the mouse and keyboard send it.
namespace plan_gesture
{
using model_fixture::Date;
using model_fixture::Pieces;

// One pixel of the grid is ten minutes: a day is 144 pixels wide.
constexpr int kDayWidth = 144;
constexpr int kUnclipped = 1 << 30;

inline Time At(int hour, int minute = 0)
{
    return Date(2024, 3, 4).Plus(TimeSpan(0, hour, minute, 0));
}

// The open plan of one week whose history the undo registry keeps.
struct WeekRecord {
    PlanID record{1, "Week", Range<Time>(At(0), At(7 * 24)), 0, PlanID::UnchangedPeriod()};
};
class WeekPlan : private WeekRecord, public ActualPlan
{
public:
    WeekPlan() : ActualPlan(&record) {}
};

// A plan view over one side of the plan: one grid row per task or employee with its real picture.
class SideView : public PlanView<CPlanGridWnd>
{
public:
    ActualPlan* plan = nullptr;
    int originMinutes = 0;
    // The duty plan view's own behaviour, which frames the pieces a gesture pushes.
    bool dutyBehaviour = false;
    std::function<void(SideView&, PlanItemRep*, int)> buildRow;
    int rowCount = 0;
    std::vector<PlanItemRep*> reps;

    const char* GetDragHint() override { return ""; }
    const char* GetResizeHint() override { return ""; }
    const char* GetMoveHint() override { return ""; }

protected:
    PlanViewBehaviour* CreateViewBehaviour() override
    {
        PlanViewBehaviour* behaviour = nullptr;
        if (dutyBehaviour) {
            behaviour = new PlanVagtViewBehaviour(this, plan);
        } else {
            auto* test = new TestViewBehaviour(this, plan);
            test->originMinutes = originMinutes;
            behaviour = test;
        }
        for (int c = 0; c < 7; ++c)
            AddColumn(0);
        for (int i = 0; i < rowCount; ++i) {
            auto* rep = new PlanItemRep(this);
            rep->SetBehaviour(new TestRowBehaviour(this, rep, 0));
            rep->SetRow(AddRow(0, reinterpret_cast<LPARAM>(rep)));
            reps.push_back(rep);
            buildRow(*this, rep, i);
        }
        return behaviour;
    }
    void OnPlanAttached() override {}
    void InitGrid() override {}
    LRESULT OnGetAddItemData(LPARAM payload) override { return payload; }
    void OnReleaseAddItemData(LPARAM) override {}
};

// The move events in the order they were published.
class MoveLog : public EventSubscriber
{
public:
    MoveLog()
    {
        AddEntry(new TypedOnEventEntry<MoveLog, PlanMoveActivityEvent>(this, &MoveLog::OnActivity));
        AddEntry(new TypedOnEventEntry<MoveLog, PlanMoveVagtEvent>(this, &MoveLog::OnDuty));
    }
    void OnActivity(PlanMoveActivityEvent*) { events.push_back("activity"); }
    void OnDuty(PlanMoveVagtEvent*) { events.push_back("duty"); }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    std::vector<std::string> events;
};

// The activity and the duty side of a week plan with one task and one employee, side by side
// in one frame; the task's activity on Monday is staffed by the employee's duty for a stretch.
class PlanGestureFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { folders_ = std::make_unique<ScopedUserFolders>(); }
    static void TearDownTestSuite() { folders_.reset(); }

    void SetUp() override
    {
        UseResolution(1);
        GetOptions().SetTimeSlice(15);
        SetUndoDepth(10);
        auto& tasks = plan.GetActivitySchema().GetStructure();
        tasks.Append(new Task(&tasks, tasks, team.get(), window));
        plan.GetActivitySchema().CreateRows();
        auto& resources = plan.GetDutySchema().GetStructure();
        resources.Append(new Resource(&resources, 1, 1, &person, window));
        plan.GetDutySchema().CreateRows();
        RegisterPlanGridClass(GetModuleHandle(nullptr));
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "", WS_VISIBLE, 30, 30, 900, 400, nullptr, nullptr));
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        RunPendingMessages();
        ResetKeyStates();
        GetUndoRegistry().Clear(&plan);
        SetUndoDepth(0);
    }

    // Staffs the activity from..to by a duty of the same period as the activity, unless dutyPeriod
    // says otherwise, and as much more of it as is given.
    void Build(const Range<Time>& item, const Range<Time>& staffed, const std::vector<Range<Time>>& more = {},
               const Range<Time>* dutyPeriod = nullptr)
    {
        auto* taskRow = plan.GetActivitySchema().Front();
        activity = new PlanItem<Task, Resource, Time>(taskRow, item, taskRow->GetItem()->GetTypeEntries());
        (void)taskRow->Insert(item.From(), activity);
        auto* dutyRow = plan.GetDutySchema().Front();
        const Range<Time> dutyRange = dutyPeriod ? *dutyPeriod : item;
        duty = new PlanItem<Resource, Task, Time>(dutyRow, dutyRange, person.GetRequirements());
        (void)dutyRow->Insert(dutyRange.From(), duty);
        model_fixture::Pair(*Own(), *Other(), staffed);
        for (const Range<Time>& also : more)
            model_fixture::Pair(*Own(), *Other(), also);
        Show(*activityView, 0, [this](SideView& view, PlanItemRep* rep, int) {
            BuildPlanActivityPicture(&view, rep, &plan, plan.GetActivitySchema().Front()->GetItem());
        });
        dutyView.dutyBehaviour = true;
        Show(dutyView, 450, [this](SideView& view, PlanItemRep* rep, int) {
            BuildPlanVagtPicture(&view, rep, &plan, plan.GetDutySchema().Front()->GetItem());
        });
    }
    void Show(SideView& view, int left, std::function<void(SideView&, PlanItemRep*, int)> buildRow)
    {
        view.plan = &plan;
        view.originMinutes = At(0).ToMinutes();
        view.rowCount = 1;
        view.buildRow = std::move(buildRow);
        ASSERT_TRUE(view.CreateInParent(&frame));
        view.MoveWindow(left, 0, 400, 300);
        view.SetColumnWidth(kDayWidth);
        view.AttachPlan();
        view.UpdateWindow();
    }

    Requirement<Task, Resource, Time>* Own() { return activity->GetRequirements().Front(); }
    Requirement<Resource, Task, Time>* Other() { return duty->GetRequirements().Front(); }
    Assignment<Task, Resource, Time>* Staffed()
    {
        for (const auto& entry : Own()->GetAssignments())
            if (entry.second->GetPartner()) return entry.second.get();
        return nullptr;
    }

    // The client point of the activity row at the time on Monday.
    POINT OnActivity(const Time& t)
    {
        POINT point{Time::Difference(t, At(0)).GetMinutes() / 10, 8};
        EXPECT_TRUE(activityView->RowToClient(activityView->reps.at(0)->GetRow(), point));
        return point;
    }
    void Mouse(UINT message, POINT point, bool shift = true)
    {
        SimulateMouse(activityView->m_hWnd, message, point, shift);
        RunPendingMessages();
    }
    // Presses with Shift at the time and drags the given pixels to the right, button held.
    void PressAndDrag(const Time& t, int pixels)
    {
        const POINT at = OnActivity(t);
        Mouse(WM_LBUTTONDOWN, at);
        Mouse(WM_MOUSEMOVE, POINT{at.x + pixels, at.y});
        last_ = POINT{at.x + pixels, at.y};
    }
    void Release() { Mouse(WM_LBUTTONUP, last_); }
    MoveScenarioBase* Gesture()
    {
        return dynamic_cast<MoveScenarioBase*>(activityView->GetScenarioHandler().GetScenario());
    }
    static bool CursorFree()
    {
        RECT clip{};
        GetClipCursor(&clip);
        return clip.left <= -kUnclipped && clip.right >= kUnclipped;
    }

    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    std::unique_ptr<TaskType> team = model_fixture::WorkTeam(1);
    Person person{10, "Anna Berg", "AB", 0};
    WeekPlan plan;
    PlanItem<Task, Resource, Time>* activity = nullptr;
    PlanItem<Resource, Task, Time>* duty = nullptr;
    CWnd frame;
    std::unique_ptr<SideView> activityView = std::make_unique<SideView>();
    SideView dutyView;
    POINT last_{};

private:
    inline static std::unique_ptr<ScopedUserFolders> folders_;
};

} // namespace plan_gesture
