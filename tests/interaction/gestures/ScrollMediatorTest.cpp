#include "interaction/gestures/ScrollMediator.h"
#include "interaction/gestures/ScrollCalculator.h"
#include "interaction/gestures/Scroller.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
// Writes each scroll step down; a step may run more of the scroller's steps from inside, as a
// scroll that pumps messages would.
class RecordingScroller : public Scroller
{
public:
    void ScrollLeft() override { Step("L"); }
    void ScrollRight() override { Step("R"); }
    void ScrollUp() override { Step("U"); }
    void ScrollDown() override { Step("D"); }

    std::string steps;
    std::function<void()> inside;

private:
    void Step(const char* way)
    {
        steps += way;
        if (inside) inside();
    }
};

class Wishes : public ScrollCalculator
{
public:
    Wishes(int left, int right, int up, int down) : left_(left), right_(right), up_(up), down_(down) {}
    int ShouldScrollLeft() override { return left_; }
    int ShouldScrollRight() override { return right_; }
    int ShouldScrollUp() override { return up_; }
    int ShouldScrollDown() override { return down_; }
    void BeforeScroll() override { ++before; }
    void AfterScroll() override { ++after; }
    int before = 0, after = 0;

private:
    int left_, right_, up_, down_;
};

void TickAll(Scroller& s)
{
    s.TryScrollLeft();
    s.TryScrollRight();
    s.TryScrollUp();
    s.TryScrollDown();
}
} // namespace

// Without a calculator the ticks do nothing; a calculator that wants two ways scrolls both, so the
// view moves diagonally; the hooks reach the current calculator only.
TEST(ScrollMediatorTest, TicksAskTheCurrentCalculator)
{
    RecordingScroller scroller;
    EXPECT_EQ(ScrollMediator::Instance().GetScroller(), &scroller);
    TickAll(scroller);
    NotifyScrollCalculatorBeforeScroll();
    EXPECT_EQ(scroller.steps, "");
    {
        Wishes diagonal(0, 1, 0, 1);
        TickAll(scroller);
        NotifyScrollCalculatorBeforeScroll();
        NotifyScrollCalculatorAfterScroll();
        EXPECT_EQ(scroller.steps, "RD");
        EXPECT_EQ(diagonal.before, 1);
        EXPECT_EQ(diagonal.after, 1);
    }
    TickAll(scroller);
    EXPECT_EQ(scroller.steps, "RD");
}

// Destroying a calculator, even one that is no longer current, leaves the mediator without one;
// destroying a scroller leaves it without a scroller.
TEST(ScrollMediatorTest, AnyDestroyedPartyLeavesTheMediatorWithoutOne)
{
    auto earlier = std::make_unique<Wishes>(1, 0, 0, 0);
    Wishes later(0, 0, 1, 0);
    EXPECT_EQ(ScrollMediator::Instance().GetCalculator(), &later);
    earlier.reset();
    EXPECT_EQ(ScrollMediator::Instance().GetCalculator(), nullptr);
    {
        RecordingScroller scroller;
        TickAll(scroller);
        EXPECT_EQ(scroller.steps, "");
    }
    EXPECT_EQ(ScrollMediator::Instance().GetScroller(), nullptr);
}

// A tick that arrives while the scroller's own step runs does nothing; the next tick scrolls again.
TEST(ScrollMediatorTest, AStepInsideAStepOfTheSameScrollerDoesNothing)
{
    RecordingScroller scroller;
    Wishes right(0, 1, 0, 0);
    scroller.inside = [&] { scroller.TryScrollRight(); };
    scroller.TryScrollRight();
    EXPECT_EQ(scroller.steps, "R");
    scroller.TryScrollRight();
    EXPECT_EQ(scroller.steps, "RR");
}
