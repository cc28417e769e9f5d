#include "ActivityPaneFixture.h"

#include "commands/activities/PlanAddProjectActivityEvent.h"
#include "core/events/EventBus.h"
#include "core/framework/UndoRegistry.h"
#include "core/projects/MaterialRecord.h"
#include "core/projects/ProgressFactory.h"
#include "core/projects/ProgressImp.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "interaction/gestures/CanNotMoveScenario.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "views/behaviours/PlanActivityViewBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace activity_pane;
using model_fixture::Period;

constexpr int kUnclipped = 1 << 30;

bool CursorFree()
{
    RECT clip{};
    GetClipCursor(&clip);
    return clip.left <= -kUnclipped && clip.right >= kUnclipped;
}

void GiveProgress(ProjectActivity<Time>& activity)
{
    ProgressRecord& entered = activity.ProgressRef().EnteredProgress();
    entered.from = Date(2024, 1, 2);
    entered.to = Date(2024, 1, 3);
    entered.percent = 30;
    entered.date = Date(2024, 1, 2, 15);
    activity.ProgressRef().Commit();
}

void PutMaterialOnSite(ProjectActivity<Time>& activity)
{
    activity.MaterialsRef().push_back(std::make_unique<MaterialRecord>());
    activity.MaterialsRef().back()->state = 2;
    activity.MaterialStatusRef().Summarise(activity.MaterialsRef());
}

// A plan pane over January 2024 with one project of activities on the first task's row.
class CanNotMoveScenarioTest : public ActivityPaneTest
{
protected:
    using Pane = ActivityPane<PlanActivityViewBehaviour, OpenPlan, PlanLeafActivityItemBehaviour>;

    void SetUp() override
    {
        ActivityPaneTest::SetUp();
        SetUndoDepth(10);
        Show(pane, 0);
    }
    void TearDown() override
    {
        ResetKeyStates();
        pane.DetachPlan();
        GetUndoRegistry().Clear(&plan.plan);
        SetUndoDepth(0);
        ActivityPaneTest::TearDown();
    }
    ProjectActivity<Time>* NewActivity(std::initializer_list<int> days)
    {
        auto* activity = new ProjectActivity<Time>(&project);
        project.AddActivity(activity);
        for (int day : days)
            plan.AddItem(0, Period(Date(2024, 1, day), Date(2024, 1, day + 1)))->SetProjectActivity(activity);
        PublishEvent(new PlanAddProjectActivityEvent(plan.TaskAt(0), activity));
        return activity;
    }
    // A point in the upper half of the activity's bar, where a press starts a drag.
    POINT OnBar(ProjectActivity<Time>* activity)
    {
        const RECT bar = ClientRectOf(pane, 0, BarOf<PlanProjectGraphic>(pane.Row(0), activity));
        return POINT{(bar.left + bar.right) / 2, bar.top + (bar.bottom - bar.top) / 4};
    }
    CanNotMoveScenario* Gesture()
    {
        return dynamic_cast<CanNotMoveScenario*>(pane.GetScenarioHandler().GetScenario());
    }
    void Mouse(UINT message, POINT point)
    {
        SimulateMouse(pane.m_hWnd, message, point);
        RunPendingMessages();
    }
    void Escape()
    {
        SimulateKey(pane.m_hWnd, VK_ESCAPE, true);
        RunPendingMessages();
        SimulateKey(pane.m_hWnd, VK_ESCAPE, false);
    }
    std::vector<int> Days(const ProjectActivity<Time>* activity)
    {
        std::vector<int> days;
        for (const auto& entry : activity->PlanItemsRef())
            days.push_back(entry.first.Day());
        return days;
    }

    TeamPlan<Time, OpenPlan> plan{Period(Date(2024, 1, 1), Date(2024, 3, 31)), 1, 0};
    Pane pane{&plan.plan};
    Project<Time> project{&plan.plan, &plan.plan.GetProjectList()};
};
} // namespace

// The first reason that holds is the one given, with the accented spelling of the fixed one.
TEST_F(CanNotMoveScenarioTest, TheBoxGivesTheFirstReasonThatHolds)
{
    ProgressImp::Install();
    int case_ = 0;
    struct Case {
        bool fixed, progress, material;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{
             {true, true, true, "Activity cannot be moved because its f\xC3\xADxed"},
             {false, true, true, "Activity cannot be moved because it has progress"},
             {false, false, true, "Activity cannot be moved because Material on site"},
             {false, false, false, "Activity cannot be moved because it exceeds the current view"},
         }) {
        // Each case's activity on days of its own: a row holds one bar a day.
        const int monday = 1 + 7 * case_++;
        auto* activity = NewActivity({monday + 1, monday + 2});
        activity->FixedRef() = c.fixed ? 1 : 0;
        if (c.progress) GiveProgress(*activity);
        if (c.material) PutMaterialOnSite(*activity);
        EXPECT_EQ(c.text, CanNotMoveScenario::ReasonText(*activity));
    }
    SetProgressImpFactory(nullptr);
}

// Pressing on a fixed activity and moving holds the cursor at the press and shows why beside it;
// the release, or Escape before it, ends the gesture with the plan unchanged and the mouse free.
TEST_F(CanNotMoveScenarioTest, AFixedActivitysDragShowsWhyAndChangesNothing)
{
    auto* activity = NewActivity({2, 3, 4});
    activity->FixedRef() = 1;
    const std::vector<int> days = Days(activity);
    // The press selects the bar, which is then shown inside its selection mark.
    const POINT press = OnBar(activity);
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "release");
        Mouse(WM_LBUTTONDOWN, press);
        ASSERT_NE(nullptr, Gesture()) << "the press on a bar that may not move";
        Mouse(WM_MOUSEMOVE, POINT{press.x + 40, press.y});
        ASSERT_NE(nullptr, Gesture());
        EXPECT_EQ("Activity cannot be moved because its f\xC3\xADxed", Gesture()->GetInfoBox().GetText());
        EXPECT_TRUE(Gesture()->GetInfoBox().IsShown());
        EXPECT_EQ(pane.m_hWnd, GetCapture());
        POINT screen = press;
        pane.ClientToScreen(&screen);
        RECT clip{};
        GetClipCursor(&clip);
        EXPECT_EQ(screen.x - 1, clip.left);
        EXPECT_EQ(screen.x + 1, clip.right);
        EXPECT_EQ(screen.y - 1, clip.top);
        EXPECT_EQ(screen.y + 1, clip.bottom);
        if (escape) Escape();
        Mouse(WM_LBUTTONUP, POINT{press.x + 40, press.y});
        EXPECT_EQ(nullptr, Gesture());
        EXPECT_TRUE(CursorFree());
        EXPECT_EQ(nullptr, GetCapture());
        EXPECT_EQ(days, Days(activity));
        EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan.plan));
    }
}

// A press and a release without a move in between never begin the gesture: nothing is shown and
// the cursor is never held.
TEST_F(CanNotMoveScenarioTest, APressWithoutAMoveShowsNothing)
{
    auto* activity = NewActivity({2, 3});
    PutMaterialOnSite(*activity);
    const POINT press = OnBar(activity);
    Mouse(WM_LBUTTONDOWN, press);
    ASSERT_NE(nullptr, Gesture());
    EXPECT_FALSE(Gesture()->GetInfoBox().IsShown());
    EXPECT_TRUE(CursorFree());
    Mouse(WM_LBUTTONUP, press);
    EXPECT_EQ(nullptr, Gesture());
    EXPECT_TRUE(CursorFree());
    EXPECT_EQ(std::vector<int>({2, 3}), Days(activity));
}
