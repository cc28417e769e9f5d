#include "PlanViewFixture.h"

#include "core/events/EventBus.h"
#include "core/framework/UndoRegistry.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"
#include "views/planview/DoRedrawItemEvent.h"
#include "views/planview/RedrawItemEvent.h"

namespace
{
class PlanViewPostTest : public PlanViewFixture
{
};

// A posted command runs through DoCommand once the message loop comes back, with the plan's
// command-pending flag set meanwhile; it is recorded for Undo.
TEST_F(PlanViewPostTest, PostedCommandRunsLaterAndUndoes)
{
    view.AttachPlan();
    int state = 0;
    view.PostCommand(new TestCommand(&plan, &state));
    EXPECT_EQ(0, state);
    EXPECT_EQ(1, view.IsBusy());
    EXPECT_EQ(std::vector<int>{1}, view.pendingLog);
    RunPendingMessages();
    EXPECT_EQ(1, state);
    EXPECT_EQ(0, view.IsBusy());
    EXPECT_EQ((std::vector<int>{1, 0}), view.pendingLog);
    ASSERT_TRUE(GetUndoRegistry().CanUndo(&plan));
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(2, state);
}

// What was posted before DetachPlan is deleted unrun when its message comes, the busy flag is
// cleared and nothing is asked of a behaviour that is gone.
TEST_F(PlanViewPostTest, PostsArrivingAfterDetachAreDroppedUnrun)
{
    EventLog<DoRedrawItemEvent> published;
    view.rows = {0};
    view.AttachPlan();
    int state = 0, deleted = 0;
    view.PostCommand(new TestCommand(&plan, &state, {}, &deleted));
    view.PostEvent(new DoRedrawItemEvent(&view, view.reps[0]->GetRow()));
    view.DetachPlan();
    view.pendingLog.clear();
    RunPendingMessages();
    EXPECT_EQ(0, state);
    EXPECT_EQ(1, deleted);
    EXPECT_EQ(0, published.count);
    EXPECT_EQ(0, view.IsBusy());
    EXPECT_TRUE(view.pendingLog.empty());

    // Posting to a detached view deletes the event at once and leaves the busy flag alone.
    view.PostEvent(new DoRedrawItemEvent(&view, 1));
    EXPECT_EQ(0, view.IsBusy());
    RunPendingMessages();
    EXPECT_EQ(0, published.count);
}

// While a command is pending a press starts nothing; the release still reaches the handler.
TEST_F(PlanViewPostTest, BusyViewDropsPresses)
{
    view.rows = {0};
    view.AttachPlan();
    int made = 0;
    view.bar->makeScenario = [&made](IPlanView*, ScenarioActivated*) -> Scenario* {
        ++made;
        return nullptr;
    };
    view.SetBusy();
    const POINT onBar = InRow(0);
    SimulateMouse(view.m_hWnd, WM_LBUTTONDOWN, onBar);
    SimulateMouse(view.m_hWnd, WM_LBUTTONUP, onBar);
    RunPendingMessages();
    EXPECT_EQ(0, made);

    view.ClearBusy();
    SimulateMouse(view.m_hWnd, WM_LBUTTONDOWN, onBar);
    SimulateMouse(view.m_hWnd, WM_LBUTTONUP, onBar);
    RunPendingMessages();
    EXPECT_EQ(1, made);
}

// Item redraws raised during one command are gathered into one posting and painted once, after it.
TEST_F(PlanViewPostTest, TenRedrawsDuringOneCommandPaintTheRowOnce)
{
    view.rows = {0, 0};
    view.columns = 10;
    view.AttachPlan();
    ASSERT_TRUE(RunMessagesUntil([&] { return view.bar->paints > 0; }));
    RunPendingMessages();
    view.bar->paints = 0;
    EventLog<DoRedrawItemEvent> published;
    const int row = view.reps[0]->GetRow();
    int state = 0;
    DoCommand(new TestCommand(&plan, &state, [&] {
        for (int i = 0; i < 10; ++i)
            PublishEvent(new RedrawItemEvent(view.GetWindow(), row));
    }));
    EXPECT_EQ(1, state);
    EXPECT_EQ(0, published.count);
    EXPECT_EQ(0, view.bar->paints);
    ASSERT_TRUE(RunMessagesUntil([&] { return view.bar->paints > 0; }));
    RunPendingMessages();
    EXPECT_EQ(1, published.count);
    EXPECT_EQ(1, view.bar->paints);
    EXPECT_EQ(0, view.IsBusy());
}

// A redraw whose posting a detached view dropped does not hold back the redraws of the plan
// attached next.
TEST_F(PlanViewPostTest, ARedrawDroppedByADetachedViewLeavesTheNextPlansRedrawsFree)
{
    view.rows = {0};
    view.columns = 10;
    view.AttachPlan();
    PublishEvent(new RedrawItemEvent(view.GetWindow(), view.reps[0]->GetRow()));
    view.DetachPlan();
    RunPendingMessages();
    view.AttachPlan();
    ASSERT_TRUE(RunMessagesUntil([&] { return view.bar->paints > 0; }));
    RunPendingMessages();
    view.bar->paints = 0;
    EventLog<DoRedrawItemEvent> published;
    PublishEvent(new RedrawItemEvent(view.GetWindow(), view.reps[0]->GetRow()));
    ASSERT_TRUE(RunMessagesUntil([&] { return view.bar->paints > 0; }));
    EXPECT_EQ(1, published.count);
}

// A pending rebuild makes item redraws unnecessary; a rebuild asked for while no plan was attached
// never runs, so it must not hold back the redraws of the next plan.
TEST_F(PlanViewPostTest, PendingRebuildDropsItemRedrawsUntilItRuns)
{
    EventLog<DoRedrawItemEvent> published;
    view.rows = {0};
    view.AttachPlan();
    UseResolution(7);
    PublishEvent(new RedrawItemEvent(view.GetWindow(), view.reps[0]->GetRow()));
    RunPendingMessages();
    EXPECT_EQ(2, view.builds);
    EXPECT_EQ(0, published.count);

    view.DetachPlan();
    UseResolution(1);
    view.AttachPlan();
    PublishEvent(new RedrawItemEvent(view.GetWindow(), view.reps[0]->GetRow()));
    RunPendingMessages();
    EXPECT_EQ(1, published.count);
}
} // namespace
