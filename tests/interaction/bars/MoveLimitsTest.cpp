#include "../../core/ModelFixture.h"

#include "commands/assignments/MoveAssignmentExCommand.h"
#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "interaction/bars/AssignmentLimits.h"
#include "interaction/bars/AssignmentResizeLimits.h"
#include "interaction/bars/MoveScenarioBase.h"
#include "interaction/bars/PlanItemLimits.h"
#include "interaction/bars/PlanVagtOffsetFrameEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using model_fixture::Date;
using model_fixture::Period;
using model_fixture::YearPlan;

Time At(int hour, int minute = 0)
{
    return Date(2024, 3, 4).Plus(TimeSpan(0, hour, minute, 0));
}

Assignment<Task, Resource, Time>* PieceAt(PlanItem<Task, Resource, Time>* item, const Time& from)
{
    return item->GetRequirements().Front()->GetAssignments().Find(from);
}

class FrameRequests : public EventSubscriber
{
public:
    FrameRequests()
    {
        AddEntry(new TypedOnEventEntry<FrameRequests, PlanVagtOffsetFrameEvent>(this, &FrameRequests::On));
    }
    void On(PlanVagtOffsetFrameEvent* event) { pieces.push_back(event->GetAssignment()); }
    std::vector<Assignment<Resource, Task, Time>*> pieces;
};
} // namespace

// Past a third of a slice an offset goes on to the next slice, in both directions.
TEST(MoveLimitsTest, OffsetsRoundToTheTimeSlice)
{
    struct Case {
        int minutes, slice, rounded;
    };
    for (const Case& c : std::vector<Case>{{0, 15, 0},
                                           {4, 15, 0},
                                           {5, 15, 15},
                                           {19, 15, 15},
                                           {20, 15, 30},
                                           {40, 15, 45},
                                           {50, 15, 60},
                                           {-4, 15, 0},
                                           {-5, 15, -15},
                                           {-50, 15, -60},
                                           {7, 10, 10},
                                           {3, 1, 3}})
        EXPECT_EQ(c.rounded, MoveScenarioBase::SnapToSlice(c.minutes, c.slice))
            << c.minutes << "/" << c.slice;
}

// A limit becomes the last slice multiple that does not pass it; a negative one (an item reaching past
// the period) is rounded away from zero, so that it is not passed either.
TEST(MoveLimitsTest, ALimitIsBroughtBackToTheLastSliceWithinIt)
{
    struct Case {
        int limit, slice, within;
    };
    for (const Case& c :
         std::vector<Case>{{20, 15, 15}, {15, 15, 15}, {14, 15, 0}, {-20, 15, -30}, {0, 15, 0}})
        EXPECT_EQ(c.within, MoveScenarioBase::SliceWithin(c.limit, c.slice)) << c.limit << "/" << c.slice;
}

// The box shows the new begin as a clock time and the offset as hours and minutes.
TEST(MoveLimitsTest, TheInfoTextShowsTheNewBeginAndTheOffset)
{
    struct Case {
        int offset, startMinute;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{30, 23 * 60 + 50, "Begin: 00:20  Moved: 0:30"},
                                           {75, 8 * 60, "Begin: 09:15  Moved: 1:15"},
                                           {5, 8 * 60, "Begin: 08:05  Moved: 0:05"},
                                           {-75, 8 * 60, "Begin: 06:45  Moved: -1:15"},
                                           {-30, 0, "Begin: 23:30  Moved: -0:30"},
                                           {0, 600, "Begin: 10:00  Moved: 0:00"}})
        EXPECT_EQ(c.text, MoveScenarioBase::InfoText(c.offset, c.startMinute));
}

// An item may travel through the free time of its row, and no farther than the assigned pieces
// it pushes can give way; the pieces of one duty requirement pile up in front of it.
TEST(MoveLimitsTest, AnItemsLimitsAreItsFreeTimeNarrowedByThePiecesItPushes)
{
    YearPlan year;
    const Range<Time> plan = year.plan.GetPeriod();
    auto* alone = year.AddActivity(Period(At(9), At(14)));
    {
        PlanItemLimits<Task, Resource, Time> limits(alone, plan.From(), plan.To());
        EXPECT_EQ(Time::Difference(plan.To(), At(14)).GetMinutes(), limits.GetMaxForward());
        EXPECT_EQ(Time::Difference(At(9), plan.From()).GetMinutes(), limits.GetMaxBackward());
        EXPECT_EQ(300, limits.GetDuration());
        EXPECT_EQ(540, limits.GetStartMinute());
    }
    auto* next = year.AddActivity(Period(At(14), At(15)));
    year.AddActivity(Period(At(6), At(8)));
    {
        PlanItemLimits<Task, Resource, Time> limits(alone, plan.From(), plan.To());
        EXPECT_EQ(0, limits.GetMaxForward());
        EXPECT_EQ(60, limits.GetMaxBackward());
    }

    // Two pieces of the next item staffed by one duty, 10 minutes apart.
    auto* duty = year.AddDuty(Period(At(8), At(17)));
    auto* own = next->GetRequirements().Front();
    auto* far = duty->GetRequirements().Front();
    model_fixture::Pair(*own, *far, Period(At(14), At(14, 20)));
    model_fixture::Pair(*own, *far, Period(At(14, 30), At(14, 40)));
    PlanItemLimits<Task, Resource, Time> limits(next, plan.From(), plan.To());
    ASSERT_EQ(1u, limits.GroupCount());
    std::vector<int> slacks;
    limits.ForEach([&slacks](TandemItem<Task, Resource, Time>& t) {
        slacks.push_back(t.GetForwardSlack().GetMinutes());
    });
    EXPECT_EQ((std::vector<int>{0, 10}), slacks);
    // The first piece has only the 10 open minutes before the second one to give way into.
    EXPECT_EQ(10, limits.GetMaxForward());
    EXPECT_EQ(0, limits.GetMaxBackward()) << "the item before ends where this one starts";
}

// A counterpart follows the item only once the item has used up the slack on that side.
TEST(MoveLimitsTest, ACounterpartTakesWhatPassesItsSlack)
{
    YearPlan year;
    auto* item = year.AddActivity(Period(At(9), At(14)));
    auto* duty = year.AddDuty(Period(At(8), At(17)));
    model_fixture::Pair(*item->GetRequirements().Front(), *duty->GetRequirements().Front(),
                        Period(At(10), At(11)));
    TandemItem<Task, Resource, Time> tandem(PieceAt(item, At(10))->GetPartner());
    tandem.SetForwardSlack(TimeSpan(0, 0, 30, 0));
    tandem.SetBackwardSlack(TimeSpan(0, 0, 15, 0));
    struct Case {
        int offset, passed;
    };
    for (const Case& c : std::vector<Case>{{30, 0}, {-15, 0}, {31, 1}, {-16, -1}, {0, 0}, {90, 60}}) {
        EXPECT_EQ(c.passed, tandem.PassOn(c.offset)) << c.offset;
        EXPECT_EQ(c.passed == 0, tandem.CreateCommand(c.offset) == nullptr) << c.offset;
    }
}

// A piece moves through the open time next to it, as far as its counterpart can follow; the
// commands move the piece and then its counterpart by the whole offset.
TEST(MoveLimitsTest, APieceMovesAsFarAsItAndItsCounterpartHaveOpenRoom)
{
    YearPlan year;
    auto* item = year.AddActivity(Period(At(8), At(16)));
    auto* duty = year.AddDuty(Period(At(9), At(13)));
    model_fixture::Pair(*item->GetRequirements().Front(), *duty->GetRequirements().Front(),
                        Period(At(10), At(12)));
    {
        AssignmentLimits<Task, Resource, Time> limits(PieceAt(item, At(10)));
        EXPECT_EQ(60, limits.GetMaxForward()) << "the duty ends at 13:00";
        EXPECT_EQ(60, limits.GetMaxBackward()) << "the duty starts at 9:00";
        EXPECT_EQ(120, limits.GetDuration());
        EXPECT_EQ(600, limits.GetStartMinute());
        LimitsImp::CommandList commands;
        limits.AddCommands(commands, 45);
        ASSERT_EQ(2u, commands.size());
        auto* first = dynamic_cast<MoveAssignmentExCommand<Task, Resource, Time>*>(commands[0].get());
        auto* second = dynamic_cast<MoveAssignmentExCommand<Resource, Task, Time>*>(commands[1].get());
        ASSERT_TRUE(first && second);
        EXPECT_EQ(PieceAt(item, At(10)), first->GetAssignment());
        EXPECT_EQ(PieceAt(item, At(10))->GetPartner(), second->GetAssignment());
        EXPECT_EQ(45, second->GetMinutes());
    }
    // A paired neighbour stops it, and so does the start of its requirement.
    auto* other = year.AddDuty(Period(At(12), At(16)));
    model_fixture::Pair(*item->GetRequirements().Front(), *other->GetRequirements().Front(),
                        Period(At(12), At(14)));
    model_fixture::Pair(*item->GetRequirements().Front(), *other->GetRequirements().Front(),
                        Period(At(8), At(9)));
    AssignmentLimits<Task, Resource, Time> limits(PieceAt(item, At(10)));
    EXPECT_EQ(0, limits.GetMaxForward());
    AssignmentLimits<Task, Resource, Time> first(PieceAt(item, At(8)));
    EXPECT_EQ(0, first.GetMaxBackward());
}

// The first preview asks the other side's view for frames even at offset 0; later previews only
// move them until the limits are reset.
TEST(MoveLimitsTest, ThePreviewAsksForFramesOnceUntilItIsReset)
{
    YearPlan year;
    auto* item = year.AddActivity(Period(At(8), At(16)));
    auto* duty = year.AddDuty(Period(At(8), At(16)));
    model_fixture::Pair(*item->GetRequirements().Front(), *duty->GetRequirements().Front(),
                        Period(At(10), At(12)));
    FrameRequests requests;
    AssignmentLimits<Task, Resource, Time> limits(PieceAt(item, At(10)));
    limits.Preview(0);
    limits.Preview(30);
    ASSERT_EQ(1u, requests.pieces.size());
    EXPECT_EQ(PieceAt(item, At(10))->GetPartner(), requests.pieces.front());
    limits.ForEach([](TandemItem<Task, Resource, Time>& t) { EXPECT_EQ(30, t.GetPassedOffset()); });
    limits.Reset();
    limits.Preview(15);
    EXPECT_EQ(2u, requests.pieces.size());
}

// Counterparts of one requirement pile up in front of the item: the second one is pushed only after
// the first has crossed the open time between them.
TEST(MoveLimitsTest, CounterpartsOfOneRequirementPileUp)
{
    YearPlan year;
    auto* item = year.AddActivity(Period(At(9), At(13)));
    auto* duty = year.AddDuty(Period(At(8), At(17)));
    auto* own = item->GetRequirements().Front();
    auto* far = duty->GetRequirements().Front();
    model_fixture::Pair(*own, *far, Period(At(10), At(11)));
    model_fixture::Pair(*own, *far, Period(At(11, 30), At(12)));
    const Range<Time> plan = year.plan.GetPeriod();
    PlanItemLimits<Task, Resource, Time> limits(item, plan.From(), plan.To());
    std::vector<int> forward;
    std::vector<int> backward;
    limits.ForEach([&](TandemItem<Task, Resource, Time>& t) {
        forward.push_back(t.GetForwardSlack().GetMinutes());
        backward.push_back(t.GetBackwardSlack().GetMinutes());
    });
    EXPECT_EQ((std::vector<int>{60, 90}), forward);
    EXPECT_EQ((std::vector<int>{90, 60}), backward) << "from the item's end at 13:00, the last one first";
    // The first counterpart gives way only into the half hour open after it.
    EXPECT_EQ(90, limits.GetMaxForward());
}

// How far an edge of a plan item may go: outwards through the free time of its row or the period,
// inwards through the open time at that end of every requirement, never into assigned time.
TEST(MoveLimitsTest, APlanItemsEdgeStopsAtItsNeighboursAndAtAssignedTime)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> firstPaired, secondPaired; // hours on the item's requirements
        bool neighbours;
        int edge, forward, backward;
    };
    YearPlan probe;
    const Range<Time> plan = probe.plan.GetPeriod();
    const int toPlanEnd = Time::Difference(plan.To(), At(14)).GetMinutes();
    const int fromPlanStart = Time::Difference(At(9), plan.From()).GetMinutes();
    const std::vector<Case> cases = {
        {"alone, start edge", {}, {}, false, 1, 300, fromPlanStart},
        {"alone, end edge", {}, {}, false, 0, toPlanEnd, 300},
        {"between neighbours, start edge", {}, {}, true, 1, 300, 60},
        {"between neighbours, end edge", {}, {}, true, 0, 120, 300},
        {"starts assigned", {{9, 10}}, {}, true, 1, 0, 60},
        {"open 2 hours and 1 hour first", {{11, 12}}, {{10, 11}}, true, 1, 60, 60},
        {"ends assigned", {}, {{13, 14}}, true, 0, 120, 0},
        {"open 1 hour and 3 hours last", {{12, 13}}, {{10, 11}}, true, 0, 120, 60},
    };
    for (const Case& c : cases) {
        YearPlan year;
        auto* item = year.AddActivity(Period(At(9), At(14)));
        if (c.neighbours) {
            year.AddActivity(Period(At(6), At(8)));
            year.AddActivity(Period(At(16), At(17)));
        }
        auto* duty = year.AddDuty(Period(At(0), At(24)));
        for (const auto& [from, to] : c.firstPaired)
            model_fixture::Pair(*item->GetRequirements().Front(), *duty->GetRequirements().Front(),
                                Period(At(from), At(to)));
        for (const auto& [from, to] : c.secondPaired)
            model_fixture::Pair(*item->GetRequirements().Back(), *duty->GetRequirements().Front(),
                                Period(At(from), At(to)));
        PlanItemLimits<Task, Resource, Time> limits(item, plan.From(), plan.To(), c.edge);
        EXPECT_EQ(c.forward, limits.GetMaxForward()) << c.name;
        EXPECT_EQ(c.backward, limits.GetMaxBackward()) << c.name;
        EXPECT_EQ(300, limits.GetDuration()) << c.name;
        EXPECT_EQ(540, limits.GetStartMinute()) << c.name;
        EXPECT_EQ(0u, limits.GroupCount()) << c.name << ": a resize pushes nothing";
    }

    // Without requirements nothing inside the item stops an edge.
    YearPlan year;
    auto* bare = new PlanItem<Task, Resource, Time>(year.taskRow, Period(At(9), At(14)), 0);
    ASSERT_EQ(0u, bare->GetRequirements().Count());
    year.taskRow->Insert(At(9), bare);
    EXPECT_EQ(4320000,
              (PlanItemLimits<Task, Resource, Time>(bare, plan.From(), plan.To(), 1).GetMaxForward()));
    EXPECT_EQ(4320000,
              (PlanItemLimits<Task, Resource, Time>(bare, plan.From(), plan.To(), 0).GetMaxBackward()));
}

// An edge of an assigned piece may shrink it to nothing, and grow it only into time that is open
// on both sides of the pair.
TEST(MoveLimitsTest, AnAssignedPiecesEdgeGrowsOnlyIntoTimeOpenOnBothSides)
{
    struct Case {
        const char* name;
        int dutyFrom, dutyTo; // hours of the duty that staffs 10-12 of the activity 8-16
        int edge, forward, backward;
    };
    const std::vector<Case> cases = {
        {"start edge, duty opens at 9", 9, 16, 1, 120, 60},
        {"start edge, duty opens at 10", 10, 16, 1, 120, 0},
        {"end edge, duty ends at 13", 8, 13, 0, 60, 120},
        {"end edge, duty ends at 14", 8, 14, 0, 120, 120},
    };
    for (const Case& c : cases) {
        YearPlan year;
        auto* item = year.AddActivity(Period(At(8), At(16)));
        auto* duty = year.AddDuty(Period(At(c.dutyFrom), At(c.dutyTo)));
        model_fixture::Pair(*item->GetRequirements().Front(), *duty->GetRequirements().Front(),
                            Period(At(10), At(12)));
        AssignmentResizeLimits<Task, Resource, Time> limits(PieceAt(item, At(10)), c.edge);
        EXPECT_EQ(c.forward, limits.GetMaxForward()) << c.name;
        EXPECT_EQ(c.backward, limits.GetMaxBackward()) << c.name;
        EXPECT_EQ(120, limits.GetDuration()) << c.name;
        EXPECT_EQ(600, limits.GetStartMinute()) << c.name;
        LimitsImp::CommandList commands;
        limits.AddCommands(commands, 30);
        EXPECT_TRUE(commands.empty()) << c.name;
    }
}

// Each counterpart of a moved item follows by what the offset passes its slack on that side: of two
// pieces of one duty, 10-11 and 11:30-12 in an item of 9-13, the first follows once the item has
// gone 60 minutes later, the second once the item has gone 60 minutes earlier; the item goes no
// farther than the tightest piece can give way.
TEST(MoveLimitsTest, EachCounterpartTakesItsShareOfTheOffset)
{
    YearPlan year;
    auto* item = year.AddActivity(Period(At(9), At(13)));
    auto* duty = year.AddDuty(Period(At(8), At(17)));
    model_fixture::Pair(*item->GetRequirements().Front(), *duty->GetRequirements().Front(),
                        Period(At(10), At(11)));
    model_fixture::Pair(*item->GetRequirements().Front(), *duty->GetRequirements().Front(),
                        Period(At(11, 30), At(12)));
    const Range<Time> plan = year.plan.GetPeriod();
    PlanItemLimits<Task, Resource, Time> limits(item, plan.From(), plan.To());
    EXPECT_EQ(90, limits.GetMaxForward());
    EXPECT_EQ(90, limits.GetMaxBackward());
    struct Case {
        int offset, first, second;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 0},
                                           {45, 0, 0},
                                           {60, 0, 0},
                                           {75, 15, 0},
                                           {90, 30, 0},
                                           {-60, 0, 0},
                                           {-75, 0, -15},
                                           {-90, 0, -30}}) {
        std::vector<int> shares;
        limits.ForEach([&](TandemItem<Task, Resource, Time>& t) { shares.push_back(t.PassOn(c.offset)); });
        EXPECT_EQ((std::vector<int>{c.first, c.second}), shares) << c.offset;
        LimitsImp::CommandList commands;
        limits.AddCommands(commands, c.offset);
        EXPECT_EQ(static_cast<std::size_t>((c.first != 0) + (c.second != 0)), commands.size()) << c.offset;
    }
}

// A counterpart that starts where the item starts and has no open room after it holds the item:
// slack and room are both 0, so it may not move later at all, however free its row is.
TEST(MoveLimitsTest, ACounterpartAtTheItemsStartWithNoRoomHoldsIt)
{
    YearPlan year;
    auto* item = year.AddActivity(Period(At(9), At(13)));
    auto* duty = year.AddDuty(Period(At(7), At(10)));
    model_fixture::Pair(*item->GetRequirements().Front(), *duty->GetRequirements().Front(),
                        Period(At(9), At(10)));
    const Range<Time> plan = year.plan.GetPeriod();
    PlanItemLimits<Task, Resource, Time> limits(item, plan.From(), plan.To());
    EXPECT_EQ(0, limits.GetMaxForward());
    EXPECT_EQ(300, limits.GetMaxBackward()) << "three hours until the item's end meets the piece, then "
                                               "the two open hours before it";
}
