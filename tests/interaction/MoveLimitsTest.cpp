#include "../core/ModelFixture.h"

#include "commands/MoveAssignmentExCommand.h"
#include "core/EventSubscriber.h"
#include "core/TypedOnEventEntry.h"
#include "interaction/AssignmentLimits.h"
#include "interaction/MoveScenarioBase.h"
#include "interaction/PlanItemLimits.h"
#include "interaction/PlanVagtOffsetFrameEvent.h"

#include <gtest/gtest.h>

#include <string>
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
