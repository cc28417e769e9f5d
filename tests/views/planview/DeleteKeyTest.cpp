#include "PlanViewFixture.h"

#include "graphics/selection/OnDeleteAction.h"
#include "graphics/selection/OnDeleteActionRegistry.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/messages/SimulatedInput.h"

#include <gtest/gtest.h>

namespace
{
// Counts its runs.
class CountedAction : public OnDeleteAction
{
public:
    void Run() override { ++runs; }
    int runs = 0;
};

// The fixture's view and a second one beside it, as the two panes of the main window.
class DeleteKeyTest : public PlanViewFixture
{
protected:
    void SetUp() override
    {
        PlanViewFixture::SetUp();
        other.plan = &plan;
        ASSERT_TRUE(other.CreateInParent(&frame));
        other.MoveWindow(410, 0, 180, 300);
        view.AttachPlan();
        other.AttachPlan();
    }
    static void PressDelete(CWnd& in)
    {
        SimulateKey(in.m_hWnd, VK_DELETE, true);
        SimulateKey(in.m_hWnd, VK_DELETE, false);
        RunPendingMessages();
    }

    TestView other;
};

// One press runs the current delete action once, in the view that has the key, however many views
// are open; the previous action waits for the next press.
TEST_F(DeleteKeyTest, OnePressRunsOneActionWhateverTheNumberOfViews)
{
    OnDeleteActionRegistry& registry = OnDeleteActionRegistry::Instance();
    CountedAction first;
    CountedAction second;
    registry.Push(&first);
    registry.Push(&second);
    PressDelete(other);
    EXPECT_EQ(second.runs, 1);
    EXPECT_EQ(first.runs, 0) << "the previous action waits";
    EXPECT_EQ(registry.GetCurrent(), &first);
    PressDelete(view);
    EXPECT_EQ(first.runs, 1);
    EXPECT_EQ(second.runs, 1);
    EXPECT_EQ(registry.GetCurrent(), nullptr);
}
} // namespace
