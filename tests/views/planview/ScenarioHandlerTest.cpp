#include "PlanViewFixture.h"

#include "core/events/StatusBarFeedBackEvent.h"
#include "core/framework/UndoRegistry.h"
#include "interaction/tooltips/ToolTipTimerRegistry.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"

#include <string>

namespace
{
// Writes down what the handler calls; its release posts a command to the view.
class TestScenario : public Scenario
{
public:
    TestScenario(IPlanView* view, ScenarioActivated* press, std::vector<std::string>& calls,
                 PlanInstance* plan, int* state, int accept)
        : Scenario(view, press), calls_(calls), plan_(plan), state_(state), accept_(accept)
    {
    }
    ~TestScenario() override { calls_.push_back("deleted"); }
    int Begin(UINT, int x, int y) override
    {
        calls_.push_back("begin " + std::to_string(x) + "," + std::to_string(y));
        return accept_;
    }
    void MouseMove(UINT, int x, int) override { calls_.push_back("move " + std::to_string(x)); }
    void ButtonUp(UINT, int, int) override
    {
        GetView()->PostCommand(new TestCommand(plan_, state_));
        calls_.push_back("up, command state " + std::to_string(*state_));
    }
    void Cancel() override { calls_.push_back("cancel"); }

private:
    std::vector<std::string>& calls_;
    PlanInstance* plan_;
    int* state_;
    int accept_;
};

class ScenarioHandlerTest : public PlanViewFixture
{
protected:
    void SetUp() override
    {
        PlanViewFixture::SetUp();
        view.rows = {0, 0};
        view.columns = 10;
        view.AttachPlan();
        view.bar->makeScenario = [this](IPlanView* v, ScenarioActivated* press) -> Scenario* {
            return new TestScenario(v, press, calls, &plan, &state, accept);
        };
        onBar = InRow(0);
    }

    void Mouse(UINT message, POINT point) { SimulateMouse(view.m_hWnd, message, point); }

    std::vector<std::string> calls;
    int state = 0;
    int accept = 1;
    POINT onBar{};
};

// Press, move and release through the message queue: the gesture starts at the press point, and
// the command it posts runs through DoCommand only after the release handler returned.
TEST_F(ScenarioHandlerTest, GestureRunsItsPostedCommandAfterTheRelease)
{
    Mouse(WM_LBUTTONDOWN, onBar);
    Mouse(WM_MOUSEMOVE, POINT{onBar.x + 6, onBar.y});
    Mouse(WM_LBUTTONUP, POINT{onBar.x + 6, onBar.y});
    RunPendingMessages();
    const std::vector<std::string> expected{
        "begin " + std::to_string(onBar.x) + "," + std::to_string(onBar.y),
        "move " + std::to_string(onBar.x + 6), "up, command state 0", "deleted"};
    EXPECT_EQ(expected, calls);
    EXPECT_EQ(1, state);
    EXPECT_EQ(0, view.IsBusy());
    EXPECT_EQ(nullptr, view.GetScenarioHandler().GetScenario());
    // The press's tooltip preventer went with the gesture.
    EXPECT_EQ(0, IsToolTipPrevented());
    ASSERT_TRUE(GetUndoRegistry().CanUndo(&plan));
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(2, state);
}

// A gesture that never moved, one that refuses to begin and one cancelled by Escape end without a
// release of their own and post nothing.
TEST_F(ScenarioHandlerTest, GesturesThatDoNotRunPostNothing)
{
    Mouse(WM_LBUTTONDOWN, onBar);
    Mouse(WM_LBUTTONUP, onBar);
    RunPendingMessages();
    EXPECT_EQ(std::vector<std::string>{"deleted"}, calls);

    calls.clear();
    accept = 0;
    Mouse(WM_LBUTTONDOWN, onBar);
    Mouse(WM_MOUSEMOVE, POINT{onBar.x + 3, onBar.y});
    EXPECT_TRUE(RunMessagesUntil([&] { return calls.size() >= 2; }));
    EXPECT_EQ(nullptr, view.GetScenarioHandler().GetScenario());
    Mouse(WM_LBUTTONUP, onBar);
    RunPendingMessages();
    EXPECT_EQ((std::vector<std::string>{"begin " + std::to_string(onBar.x) + "," + std::to_string(onBar.y),
                                        "deleted"}),
              calls);

    calls.clear();
    accept = 1;
    Mouse(WM_LBUTTONDOWN, onBar);
    RunPendingMessages();
    SimulateKey(view.m_hWnd, VK_ESCAPE, true);
    SimulateKey(view.m_hWnd, VK_ESCAPE, false);
    Mouse(WM_LBUTTONUP, onBar);
    RunPendingMessages();
    EXPECT_EQ((std::vector<std::string>{"cancel", "deleted"}), calls);
    EXPECT_EQ(0, state);
    EXPECT_EQ(0, view.IsBusy());
}

// The status-bar hint follows the cursor id under the mouse, and is published only when the id
// changes.
TEST_F(ScenarioHandlerTest, CursorHintFollowsTheCursorId)
{
    const POINT empty = InRow(1, 200);
    Mouse(WM_MOUSEMOVE, empty);
    RunPendingMessages();
    EventLog<StatusBarFeedBackEvent> hints;
    Mouse(WM_MOUSEMOVE, onBar);
    Mouse(WM_MOUSEMOVE, POINT{onBar.x + 4, onBar.y});
    Mouse(WM_MOUSEMOVE, empty);
    Mouse(WM_MOUSEMOVE, POINT{empty.x + 4, empty.y});
    RunPendingMessages();
    EXPECT_EQ((std::vector<std::string>{"move hint", "Ready"}), hints.texts);
}

// A gesture still running when its view goes is cancelled while the view still has its picture and
// its auto-scroll.
TEST_F(ScenarioHandlerTest, ViewGoingDuringAGestureCancelsIt)
{
    class ScrollingScenario : public Scenario
    {
    public:
        ScrollingScenario(IPlanView* v, ScenarioActivated* press, std::vector<std::string>& calls)
            : Scenario(v, press), calls_(calls)
        {
        }
        int Begin(UINT, int, int) override
        {
            GetView()->StartAutoScroll();
            return 1;
        }
        // Erasing the feedback reaches the view's picture and auto-scroll.
        void Cancel() override
        {
            GetView()->StopAutoScroll();
            calls_.push_back(GetView()->GetPicture() ? "cancel" : "cancel without a picture");
        }

    private:
        std::vector<std::string>& calls_;
    };
    {
        TestView other;
        other.plan = &plan;
        other.rows = {0};
        ASSERT_TRUE(other.CreateInParent(&frame));
        other.MoveWindow(0, 300, 400, 100);
        other.AttachPlan();
        other.bar->makeScenario = [this](IPlanView* v, ScenarioActivated* press) -> Scenario* {
            return new ScrollingScenario(v, press, calls);
        };
        POINT origin{0, 0};
        ASSERT_TRUE(other.RowToClient(other.reps[0]->GetRow(), origin));
        SimulateMouse(other.m_hWnd, WM_LBUTTONDOWN, POINT{origin.x + 5, origin.y + 5});
        SimulateMouse(other.m_hWnd, WM_MOUSEMOVE, POINT{origin.x + 9, origin.y + 5});
        RunPendingMessages();
        ASSERT_NE(nullptr, other.GetScroller());
        other.DestroyWindow();
    }
    EXPECT_EQ(std::vector<std::string>{"cancel"}, calls);
    EXPECT_EQ(0, IsToolTipPrevented());
}
// A cancel mode that comes while the gesture itself is being called, here a modal box it shows
// while the mouse moves, ends the gesture as a cancel once the call is back, never under its feet.
TEST_F(ScenarioHandlerTest, ACancelModeDuringACallEndsTheGestureAfterTheCall)
{
    class BoxScenario : public Scenario
    {
    public:
        BoxScenario(IPlanView* v, ScenarioActivated* press, std::vector<std::string>& calls)
            : Scenario(v, press), calls_(calls)
        {
        }
        ~BoxScenario() override { calls_.push_back("deleted"); }
        int Begin(UINT, int, int) override
        {
            GetView()->CaptureMouse();
            calls_.push_back("begin");
            return 1;
        }
        void MouseMove(UINT, int, int) override
        {
            SendMessage(GetView()->GetWindow()->m_hWnd, WM_CANCELMODE, 0, 0);
            calls_.push_back("move done");
        }
        void Cancel() override { calls_.push_back("cancel"); }

    private:
        std::vector<std::string>& calls_;
    };
    view.bar->makeScenario = [this](IPlanView* v, ScenarioActivated* press) -> Scenario* {
        return new BoxScenario(v, press, calls);
    };
    Mouse(WM_LBUTTONDOWN, onBar);
    Mouse(WM_MOUSEMOVE, POINT{onBar.x + 6, onBar.y});
    RunPendingMessages();
    EXPECT_EQ((std::vector<std::string>{"begin", "move done", "cancel", "deleted"}), calls);
    EXPECT_EQ(nullptr, view.GetScenarioHandler().GetScenario());
    EXPECT_EQ(0, IsToolTipPrevented()) << "the press object went with the gesture";
    Mouse(WM_LBUTTONUP, POINT{onBar.x + 6, onBar.y});
    RunPendingMessages();
    EXPECT_EQ(4u, calls.size());
    EXPECT_EQ(0, state);
}
} // namespace
