#include "../../core/plan/PlanInvariants.h"
#include "../PlanGestureFixture.h"

#include "interaction/bars/ResizeScenarioBase.h"
#include "interaction/bars/SimpleResizeScenarioProtocol.h"

namespace
{
using namespace plan_gesture;
using model_fixture::Pieces;

// The activity of 08:00-16:00 on Monday, staffed 10:00-12:00, between items of 05:00-07:00 and
// 17:00-20:00 on its row; an open item of 21:00-21:30 after them.
class ResizeGestureTest : public PlanGestureFixture
{
protected:
    void SetUp() override
    {
        PlanGestureFixture::SetUp();
        auto* taskRow = plan.GetActivitySchema().Front();
        for (const Range<Time>& period :
             {Range<Time>(At(5), At(7)), Range<Time>(At(17), At(20)), Range<Time>(At(21), At(21, 30))})
            (void)taskRow->Insert(period.From(), new PlanItem<Task, Resource, Time>(
                                                     taskRow, period, taskRow->GetItem()->GetTypeEntries()));
        Build(Range<Time>(At(8), At(16)), Range<Time>(At(10), At(12)));
    }

    // Presses with Shift on the edge's pixel strip of the activity's bar and drags sideways.
    void GrabAndDrag(bool start, int pixels)
    {
        POINT at = OnActivity(start ? At(8) : At(16));
        at.x += start ? 1 : -2;
        Mouse(WM_LBUTTONDOWN, at);
        Mouse(WM_MOUSEMOVE, POINT{at.x + pixels, at.y});
        last_ = POINT{at.x + pixels, at.y};
    }
    SimpleResizeScenarioProtocol* Resize()
    {
        return dynamic_cast<SimpleResizeScenarioProtocol*>(activityView->GetScenarioHandler().GetScenario());
    }
};
} // namespace

// Each edge dragged far beyond its reach stops at its limit: outwards at the neighbouring item,
// inwards at the assigned piece. The release is one undo step that puts every piece back.
TEST_F(ResizeGestureTest, EachEdgeStopsAtItsLimitInOneUndoStep)
{
    struct Case {
        bool start;
        int pixels;
        const char* info;
        Range<Time> period;
        std::vector<std::string> pieces;
    };
    const std::vector<Case> cases{
        {false,
         40,
         "End: 17:00  Duration: 09:00  Moved: 1:00",
         Range<Time>(At(8), At(17)),
         {"4 08:00-4 10:00", "4 10:00-4 12:00*", "4 12:00-4 17:00"}},
        {false,
         -60,
         "End: 12:00  Duration: 04:00  Moved: -4:00",
         Range<Time>(At(8), At(12)),
         {"4 08:00-4 10:00", "4 10:00-4 12:00*"}},
        {true,
         -40,
         "Begin: 07:00  Duration: 09:00  Moved: -1:00",
         Range<Time>(At(7), At(16)),
         {"4 07:00-4 10:00", "4 10:00-4 12:00*", "4 12:00-4 16:00"}},
        {true,
         40,
         "Begin: 10:00  Duration: 06:00  Moved: 2:00",
         Range<Time>(At(10), At(16)),
         {"4 10:00-4 12:00*", "4 12:00-4 16:00"}},
    };
    const auto before = Pieces(*Own());
    for (const Case& c : cases) {
        MoveLog log;
        GrabAndDrag(c.start, c.pixels);
        ASSERT_NE(nullptr, Resize()) << c.info;
        EXPECT_EQ(c.start ? ResizeScenarioBase::kStartEdge : ResizeScenarioBase::kEndEdge,
                  Resize()->GetInner()->GetEdge())
            << c.info;
        EXPECT_EQ(c.info, Resize()->GetInfoBox().GetText()) << "begun at the first move";
        Release();
        EXPECT_EQ(nullptr, GetCapture()) << c.info;
        EXPECT_EQ(c.period, activity->GetPeriod()) << c.info;
        EXPECT_EQ(c.pieces, Pieces(*Own())) << c.info;
        EXPECT_EQ(activity, plan.GetActivitySchema().Front()->Find(c.period.From())) << c.info;
        EXPECT_EQ(before, Pieces(*Other())) << "the duty stays, " << c.info;
        EXPECT_EQ(std::vector<std::string>({"activity"}), log.Take()) << c.info;

        GetUndoRegistry().Undo(&plan);
        EXPECT_EQ(before, Pieces(*Own())) << c.info;
        EXPECT_EQ(activity, plan.GetActivitySchema().Front()->Find(At(8))) << c.info;
        EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan)) << "one step, " << c.info;
        GetUndoRegistry().Redo(&plan);
        EXPECT_EQ(c.pieces, Pieces(*Own())) << c.info;
        GetUndoRegistry().Undo(&plan);
        EXPECT_EQ(std::vector<std::string>({"activity", "activity", "activity"}), log.Take()) << c.info;
    }
}

// The drag is rounded to the time slice, in the box while the mouse moves as at the release.
TEST_F(ResizeGestureTest, TheDraggedEdgeIsRoundedToTheTimeSlice)
{
    struct Case {
        int pixels;
        const char* info;
        Time end;
    };
    for (const Case& c : std::vector<Case>{{4, "End: 16:45  Duration: 08:45  Moved: 0:45", At(16, 45)},
                                           {-2, "End: 15:30  Duration: 07:30  Moved: -0:30", At(15, 30)}}) {
        GrabAndDrag(false, c.pixels);
        ASSERT_NE(nullptr, Resize()) << c.pixels;
        EXPECT_EQ(c.info, Resize()->GetInfoBox().GetText());
        Release();
        EXPECT_EQ(Range<Time>(At(8), c.end), activity->GetPeriod()) << c.pixels;
        GetUndoRegistry().Undo(&plan);
    }
}

// An item is never left shorter than one time slice: the start of an open item of 30 minutes
// (a bar so narrow that it is all start edge) dragged 30 minutes later keeps 15.
TEST_F(ResizeGestureTest, AnItemKeepsOneTimeSlice)
{
    auto* shortItem = plan.GetActivitySchema().Front()->Find(At(21));
    ASSERT_NE(nullptr, shortItem);
    const POINT at = OnActivity(At(21, 10));
    Mouse(WM_LBUTTONDOWN, at);
    Mouse(WM_MOUSEMOVE, POINT{at.x + 3, at.y});
    ASSERT_NE(nullptr, Resize());
    EXPECT_EQ(ResizeScenarioBase::kStartEdge, Resize()->GetInner()->GetEdge());
    Mouse(WM_LBUTTONUP, POINT{at.x + 3, at.y});
    EXPECT_EQ(Range<Time>(At(21, 15), At(21, 30)), shortItem->GetPeriod());
}

// Escape, before or after the first move, a lost capture, or a drag that rounds to nothing,
// changes nothing; the mouse and the cursor are free.
TEST_F(ResizeGestureTest, EscapeOrNoOffsetChangesNothing)
{
    const auto before = Pieces(*Own());
    POINT edge = OnActivity(At(16));
    edge.x -= 2;
    Mouse(WM_LBUTTONDOWN, edge);
    ASSERT_NE(nullptr, Resize());
    EXPECT_NE(nullptr, GetCapture()) << "held from the press";
    SimulateKey(activityView->m_hWnd, VK_ESCAPE, true);
    RunPendingMessages();
    SimulateKey(activityView->m_hWnd, VK_ESCAPE, false);
    EXPECT_EQ(nullptr, Resize());
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_TRUE(CursorFree());
    Mouse(WM_LBUTTONUP, edge);

    GrabAndDrag(false, 3);
    ASSERT_NE(nullptr, Resize());
    ReleaseCapture();
    EXPECT_EQ(nullptr, Resize()) << "cancelled as the mouse went";
    EXPECT_TRUE(CursorFree());
    Mouse(WM_MOUSEMOVE, POINT{last_.x + 1, last_.y});
    Release();

    GrabAndDrag(false, 3);
    ASSERT_NE(nullptr, Resize());
    EXPECT_FALSE(CursorFree());
    SimulateKey(activityView->m_hWnd, VK_ESCAPE, true);
    RunPendingMessages();
    SimulateKey(activityView->m_hWnd, VK_ESCAPE, false);
    Release();
    EXPECT_EQ(nullptr, Resize());

    GrabAndDrag(true, 0);
    Mouse(WM_MOUSEMOVE, POINT{last_.x + 1, last_.y});
    Mouse(WM_MOUSEMOVE, last_);
    Release();
    EXPECT_EQ(before, Pieces(*Own()));
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan));
    EXPECT_TRUE(CursorFree());
    EXPECT_EQ(nullptr, GetCapture());
}

// A command that runs while an edge is held (here Delete, pressed during the drag) ends the
// gesture first, as Escape ends it: the gesture never posts a change of an item the command took
// off its row. The item goes in one step, the release changes nothing, and Undo brings the item
// back as it was.
TEST_F(ResizeGestureTest, ACommandRunWhileAnEdgeIsHeldEndsTheGestureFirst)
{
    const auto before = Pieces(*Own());
    GrabAndDrag(false, 20);
    ASSERT_NE(nullptr, Resize());
    SimulateKey(activityView->m_hWnd, VK_DELETE, true);
    SimulateKey(activityView->m_hWnd, VK_DELETE, false);
    RunPendingMessages();
    EXPECT_EQ(nullptr, Resize()) << "the Delete ended the gesture";
    EXPECT_EQ(nullptr, plan.GetActivitySchema().Front()->Find(At(8))) << "the item went";
    Release();
    EXPECT_TRUE(PlanInvariants(plan));
    EXPECT_EQ(nullptr, GetCapture());
    GetUndoRegistry().Undo(&plan);
    EXPECT_EQ(activity, plan.GetActivitySchema().Front()->Find(At(8)));
    EXPECT_EQ(Range<Time>(At(8), At(16)), activity->GetPeriod());
    EXPECT_EQ(before, Pieces(*Own()));
    EXPECT_FALSE(GetUndoRegistry().CanUndo(&plan)) << "the release added no step";
    EXPECT_TRUE(PlanInvariants(plan));
}
