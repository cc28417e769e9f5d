#include "PlanViewFixture.h"

#include "core/framework/KeyStateRegistry.h"
#include "dragdrop/DragSession.h"
#include "dragdrop/DropTargetRegistry.h"
#include "dragdrop/IPlanViewDropTargetImpl.h"
#include "dragdrop/PlanViewDropTarget.h"
#include "interaction/gestures/ScrollMediator.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/SimulatedInput.h"
#include "platform/win/messages/WinMessages.h"

#include <string>
#include <vector>

namespace
{
using Log = std::vector<std::string>;

// A drop strategy that writes down what the target forwards, with the view's state at each call.
class RecordingImpl : public IPlanViewDropTargetImpl
{
public:
    RecordingImpl(Log* log, TestView* view) : log_(log), view_(view) {}
    ~RecordingImpl() override { log_->push_back("deleted"); }

    int Enter(CWnd*, DragSession*, POINT) override
    {
        log_->push_back("enter");
        return 0;
    }
    void Leave(CWnd*) override
    {
        log_->push_back(std::string("leave") + (view_->GetScroller() ? " scrolling" : "") +
                        (ScrollMediator::Instance().GetCalculator() ? " calculating" : ""));
    }
    int Over(CWnd*, DragSession*, POINT) override
    {
        log_->push_back("over");
        return over;
    }
    Command* Drop(CWnd*, DragSession*, POINT) override
    {
        log_->push_back(view_->IsBusy() ? "drop busy" : "drop");
        return std::exchange(command, nullptr);
    }
    int ForceAccept() override { return force; }
    void KeyF5() override { log_->push_back("F5"); }
    int MayScrollLeft() override { return left; }
    int MayScrollRight() override { return right; }
    int MayScrollUp() override { return up; }
    int MayScrollDown() override { return down; }

    int over = 0;
    int force = 0;
    int left = 0, right = 0, up = 0, down = 0;
    Command* command = nullptr;

private:
    Log* log_;
    TestView* view_;
};

class PlanViewDropTargetTest : public PlanViewFixture
{
protected:
    void SetUp() override
    {
        PlanViewFixture::SetUp();
        view.rows = {0, 0};
        view.columns = 20;
        view.AttachPlan();
        view.Behaviour()->makeDropImpl = [this](DragSession* s,
                                                PlanViewDropTarget*) -> IPlanViewDropTargetImpl* {
            if (s->GetKind() != 1) return nullptr;
            impl = new RecordingImpl(&log, &view);
            return impl;
        };
    }
    void TearDown() override
    {
        view.Behaviour()->makeDropImpl = nullptr;
        PlanViewFixture::TearDown();
    }
    PlanViewDropTarget& Target() { return view.GetDropTarget(); }

    Log log;
    RecordingImpl* impl = nullptr;
    int payload = 0;
};
} // namespace

// A drop runs busy, the strategy's command, the leave (auto-scroll stopped), then posts the command;
// it runs after the drop, through the view, and the view is no longer busy. Without a command the
// view is not busy after the drop. Either way the drop answers 1 and the end deletes the strategy.
TEST_F(PlanViewDropTargetTest, DropPostsTheCommandAfterLeavingTheView)
{
    for (bool withCommand : {true, false}) {
        log.clear();
        int state = 0;
        DragSession session(1, &payload, &frame);
        Target().DragStarted(&session);
        ASSERT_NE(impl, nullptr);
        if (withCommand) impl->command = new TestCommand(&plan, &state);
        // Entering answers yes whatever the strategy says; the first move gives the real answer.
        EXPECT_EQ(Target().DragEnter(&view, &session, POINT{5, 5}), 1);
        EXPECT_NE(view.GetScroller(), nullptr);
        EXPECT_NE(ScrollMediator::Instance().GetCalculator(), nullptr);
        EXPECT_EQ(Target().DragOver(&view, &session, POINT{6, 5}), 0);
        impl->force = 1;
        EXPECT_EQ(Target().ForceAccept(), 1);
        EXPECT_EQ(Target().Drop(&view, &session, POINT{6, 5}), 1);
        EXPECT_EQ(view.IsBusy(), withCommand ? 1 : 0);
        EXPECT_EQ(state, 0);
        Target().DragEnded();
        EXPECT_EQ(Target().GetImpl(), nullptr);
        EXPECT_EQ(log, (Log{"enter", "over", "drop busy", "leave", "deleted"})) << withCommand;
        RunPendingMessages();
        EXPECT_EQ(state, withCommand ? 1 : 0);
        EXPECT_EQ(view.IsBusy(), 0);
        impl = nullptr;
    }
}

// A kind the view refuses leaves the target without a strategy: it says no to everything and
// neither scrolls nor makes the view busy.
TEST_F(PlanViewDropTargetTest, ARefusedKindAnswersNoEverywhere)
{
    DragSession session(6, &payload, &frame);
    Target().DragStarted(&session);
    EXPECT_EQ(Target().GetImpl(), nullptr);
    EXPECT_EQ(Target().DragEnter(&view, &session, POINT{5, 5}), 0);
    EXPECT_EQ(Target().DragOver(&view, &session, POINT{6, 5}), 0);
    EXPECT_EQ(Target().ForceAccept(), 0);
    EXPECT_EQ(Target().Drop(&view, &session, POINT{6, 5}), 0);
    EXPECT_EQ(view.GetScroller(), nullptr);
    EXPECT_EQ(view.IsBusy(), 0);
    Target().DragEnded();
}

// F5 reaches the strategy only while a drag holds one.
TEST_F(PlanViewDropTargetTest, FiveReachesTheStrategyOnlyDuringADrag)
{
    KeyDownMessage(VK_F5, 1, 0);
    KeyUpMessage(VK_F5, 1, 0);
    DragSession session(1, &payload, &frame);
    Target().DragStarted(&session);
    KeyDownMessage(VK_F5, 1, 0);
    KeyUpMessage(VK_F5, 1, 0);
    Target().DragEnded();
    KeyDownMessage(VK_F5, 1, 0);
    KeyUpMessage(VK_F5, 1, 0);
    EXPECT_EQ(log, (Log{"F5", "deleted"}));
}

// The view scrolls a way the strategy allows while the cursor lies beyond the cell area shrunk by
// 8 pixels on that side; exactly on the shrunk edge it does not.
TEST_F(PlanViewDropTargetTest, ScrollsOnlyAllowedWaysBeyondTheShrunkCellArea)
{
    RECT cells{};
    view.GetCellAreaRect(cells);
    const LONG midX = (cells.left + cells.right) / 2;
    const LONG midY = (cells.top + cells.bottom) / 2;
    enum Way { Left, Right, Up, Down };
    const struct {
        Way allowed;
        POINT cursor;
        int left, right, up, down;
    } cases[] = {
        {Left, {cells.left + 7, midY}, 1, 0, 0, 0},
        {Left, {cells.left + 8, midY}, 0, 0, 0, 0},
        {Right, {cells.right - 7, midY}, 0, 1, 0, 0},
        {Right, {cells.right - 8, midY}, 0, 0, 0, 0},
        {Up, {midX, cells.top + 7}, 0, 0, 1, 0},
        {Down, {midX, cells.bottom - 7}, 0, 0, 0, 1},
        // Only vertical scrolling: left of the cell area, over the row headers, nothing scrolls.
        {Up, {cells.left - 20, midY}, 0, 0, 0, 0},
        {Down, {cells.left - 20, cells.bottom - 2}, 0, 0, 0, 1},
    };
    DragSession session(1, &payload, &frame);
    Target().DragStarted(&session);
    Target().DragEnter(&view, &session, POINT{midX, midY});
    ScrollCalculator* calculator = ScrollMediator::Instance().GetCalculator();
    ASSERT_NE(calculator, nullptr);
    for (const auto& c : cases) {
        impl->left = c.allowed == Left;
        impl->right = c.allowed == Right;
        impl->up = c.allowed == Up;
        impl->down = c.allowed == Down;
        POINT screen = c.cursor;
        view.ClientToScreen(&screen);
        SetCursorPos(static_cast<int>(screen.x), static_cast<int>(screen.y));
        const int answers[] = {calculator->ShouldScrollLeft(), calculator->ShouldScrollRight(),
                               calculator->ShouldScrollUp(), calculator->ShouldScrollDown()};
        EXPECT_EQ(answers[0], c.left) << c.cursor.x << "," << c.cursor.y;
        EXPECT_EQ(answers[1], c.right) << c.cursor.x << "," << c.cursor.y;
        EXPECT_EQ(answers[2], c.up) << c.cursor.x << "," << c.cursor.y;
        EXPECT_EQ(answers[3], c.down) << c.cursor.x << "," << c.cursor.y;
    }
    Target().DragLeave(&view);
    EXPECT_EQ(ScrollMediator::Instance().GetCalculator(), nullptr);
    Target().DragEnded();
    RunPendingMessages();
}

// Through the real loop: the attached view's target takes a drag from the frame, and the command of
// the drop runs only once the loop has returned.
TEST_F(PlanViewDropTargetTest, TheLoopsDropRunsItsCommandAfterTheLoop)
{
    int state = 0;
    auto toFrame = [&](POINT inView) {
        view.ClientToScreen(&inView);
        frame.ScreenToClient(&inView);
        return inView;
    };
    SimulateMouse(frame, WM_LBUTTONDOWN, toFrame(POINT{100, 60}));
    RunPendingMessages();
    SimulateMouse(frame, WM_MOUSEMOVE, toFrame(POINT{120, 60}));
    SimulateMouse(frame, WM_MOUSEMOVE, toFrame(POINT{130, 60}));
    SimulateMouse(frame, WM_LBUTTONUP, toFrame(POINT{130, 60}));
    DragSession session(1, &payload, &frame);
    view.Behaviour()->makeDropImpl = [&](DragSession*, PlanViewDropTarget*) -> IPlanViewDropTargetImpl* {
        impl = new RecordingImpl(&log, &view);
        impl->over = 1;
        impl->command = new TestCommand(&plan, &state);
        return impl;
    };
    EXPECT_EQ(session.RunDragLoop(), 1);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(log, (Log{"enter", "over", "drop busy", "leave", "deleted"}));
    RunPendingMessages();
    EXPECT_EQ(state, 1);
}
