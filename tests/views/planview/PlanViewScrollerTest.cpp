#include "PlanViewFixture.h"

#include "interaction/gestures/ScrollMediator.h"
#include "platform/win/messages/SimulatedInput.h"

namespace
{
// Wants the directions it is told, and counts the feedback calls around each scroll.
class TestCalculator : public ScrollCalculator
{
public:
    int left = 0, right = 0, up = 0, down = 0;
    int before = 0, after = 0;
    int ShouldScrollLeft() override { return left; }
    int ShouldScrollRight() override { return right; }
    int ShouldScrollUp() override { return up; }
    int ShouldScrollDown() override { return down; }
    void BeforeScroll() override { ++before; }
    void AfterScroll() override { ++after; }
};

class PlanViewScrollerTest : public PlanViewFixture
{
protected:
    void SetUp() override
    {
        PlanViewFixture::SetUp();
        view.columns = 60;
        view.rows = std::vector<int>(30, 0);
        view.AttachPlan();
        view.SetFirstColumn(5);
        view.SetFirstRow(5);
    }
    void TearDown() override
    {
        view.StopAutoScroll();
        PlanViewFixture::TearDown();
    }
};

// The view's timers drive the scroll through the real message loop: the first column moves while
// the calculator wants to go right, with the gesture's feedback erased before and drawn after.
TEST_F(PlanViewScrollerTest, TimerStepsScrollRight)
{
    TestCalculator calculator;
    calculator.right = 1;
    view.StartAutoScroll();
    ASSERT_TRUE(RunMessagesUntil([&] { return view.GetFirstColumn() >= 7; }, 5000));
    EXPECT_EQ(5, view.GetFirstRow());
    EXPECT_GE(calculator.before, 2);
    EXPECT_GE(calculator.after, 2);
    view.StopAutoScroll();
    EXPECT_EQ(nullptr, ScrollMediator::Instance().GetScroller());
}

// Each step scrolls one line in the direction wanted, and nothing without a wish or a calculator.
TEST_F(PlanViewScrollerTest, EachStepScrollsOneLineItsWay)
{
    const struct {
        int TestCalculator::*wish;
        void (Scroller::*step)();
        int column, row;
    } cases[] = {
        {&TestCalculator::right, &Scroller::TryScrollRight, 6, 5},
        {&TestCalculator::left, &Scroller::TryScrollLeft, 4, 5},
        {&TestCalculator::down, &Scroller::TryScrollDown, 5, 6},
        {&TestCalculator::up, &Scroller::TryScrollUp, 5, 4},
    };
    view.StartAutoScroll();
    for (const auto& c : cases) {
        view.SetFirstColumn(5);
        view.SetFirstRow(5);
        {
            TestCalculator calculator;
            (view.GetScroller()->*c.step)();
            EXPECT_EQ(5, view.GetFirstColumn());
            calculator.*c.wish = 1;
            (view.GetScroller()->*c.step)();
        }
        EXPECT_EQ(c.column, view.GetFirstColumn());
        EXPECT_EQ(c.row, view.GetFirstRow());
        // Without a calculator the step does nothing.
        (view.GetScroller()->*c.step)();
        EXPECT_EQ(c.column, view.GetFirstColumn());
        EXPECT_EQ(c.row, view.GetFirstRow());
    }
}
} // namespace
