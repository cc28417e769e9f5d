#include "FramedView.h"
#include "TestPlanView.h"

#include "interaction/project-drag/DropProjectPeek.h"
#include "interaction/project-drag/PeekInfo.h"
#include "interaction/project-drag/PeekTooltipClient.h"
#include "platform/win/messages/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A record the test fills: the base, the current total and where the grabbed frame lies.
struct RecordClient : PeekTooltipClient {
    PeekInfo info;
    PeekInfo* GetInfo() override { return &info; }
};

class DropProjectPeekTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        client.info.frame = RECT{40, 30, 120, 45};
        client.info.topOffset = 10;
        client.info.dayMiddle = 60;
        POINT cursor{100, 60};
        shown.view.ClientToScreen(&cursor);
        SetCursorPos(cursor.x, cursor.y);
    }

    FramedView<TestPlanView> shown;
    RecordClient client;
};

// The box shows the current share, the tooltip only the highest reached since the peek began.
TEST_F(DropProjectPeekTest, TheBoxFollowsTheTotalAndTheTooltipOnlyItsHighest)
{
    const struct {
        int base;
        std::vector<int> totals;
        std::vector<std::string> boxes;
        std::vector<std::string> tips;
    } cases[] = {
        {10, {3, 7, 5}, {"30 % ", "70 % ", "50 % "}, {"30 %", "70 %", "70 %"}},
        // A project that counts no days shows 0 rather than dividing by it.
        {0, {0, 4}, {"0 % ", "0 % "}, {"", "0 %"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        DropProjectPeek peek(&shown.view, &client);
        client.info.base = c.base;
        client.info.total = 0;
        ASSERT_EQ(peek.Toggle(), 1);
        for (std::size_t i = 0; i < c.totals.size(); ++i) {
            client.info.total = c.totals[i];
            peek.Update();
            EXPECT_EQ(peek.GetBoxText(), c.boxes[i]);
            EXPECT_EQ(peek.GetToolTipText(), c.tips[i]);
            EXPECT_TRUE(peek.GetBox().IsShown());
        }
        EXPECT_EQ(peek.IsLineDrawn(), c.tips.back().empty() ? 0 : 1);
        EXPECT_EQ(peek.Toggle(), 0);
    }
}

TEST_F(DropProjectPeekTest, SwitchedOffAgainNothingOfThePeekIsLeft)
{
    DropProjectPeek peek(&shown.view, &client);
    client.info.base = 4;
    client.info.total = 2;
    peek.Toggle();
    peek.Update();
    ASSERT_TRUE(peek.GetBox().IsShown());
    ASSERT_TRUE(peek.GetTriangle().IsShown());
    ASSERT_EQ(peek.IsLineDrawn(), 1);
    peek.Toggle();
    EXPECT_FALSE(peek.GetBox().IsShown());
    EXPECT_FALSE(peek.GetTriangle().IsShown());
    EXPECT_EQ(peek.IsLineDrawn(), 0);
    // While off, moves and scrolls show nothing.
    peek.Update();
    peek.AfterScroll();
    EXPECT_FALSE(peek.GetBox().IsShown());
    EXPECT_EQ(peek.GetHighest(), 2);
}

// Around a scroll the box goes and comes back; the highest mark stays.
TEST_F(DropProjectPeekTest, AScrollTakesTheBoxAwayAndBringsItBack)
{
    DropProjectPeek peek(&shown.view, &client);
    client.info.base = 10;
    client.info.total = 5;
    peek.Toggle();
    peek.Update();
    peek.BeforeScroll();
    EXPECT_FALSE(peek.GetBox().IsShown());
    peek.AfterScroll();
    peek.Update();
    EXPECT_TRUE(peek.GetBox().IsShown());
    EXPECT_EQ(peek.GetBoxText(), "50 % ");
    EXPECT_EQ(peek.GetToolTipText(), "50 %");
}
} // namespace
