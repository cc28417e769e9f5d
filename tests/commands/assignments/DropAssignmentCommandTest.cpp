/*
 * Checks dropping one open piece onto another, which links the two over the time they share and
 * leaves the rest open. One command links two given pieces, and DropAssignmentExCommand adds a new
 * requirement line to an activity and links there. Both are walked through Do, Undo and Redo with
 * plan dumps compared at each stop, and both must refuse pieces without common time. The last test
 * covers the search for an open piece that a dropped duty could land on.
 */
#include "commands/assignments/DropAssignmentCommand.h"
#include "../../core/plan/PlanInvariants.h"
#include "../DropPlan.h"
#include "../EventLog.h"
#include "../PlanDump.h"
#include "commands/assignments/DropAssignmentExCommand.h"
#include "commands/assignments/OpenAssignmentFinder.h"
#include "commands/assignments/PlanDropAssignmentEvent.h"

#include <gtest/gtest.h>

using model_fixture::Pair;
using plan_dump::Dump;

namespace
{
// The expected strings list an item's pieces as "from-to" in hours, with "*" marking a linked one.
struct LinkCase {
    const char* name;
    Range<Time> activity;
    Range<Time> duty;
    const char* activityAfter;
    const char* dutyAfter;
};

// The common range runs from the later start to the earlier end: 8-16 and 12-20 share 12-16.
// Whatever lies outside it is split off as open pieces, one on either side in the last case.
const LinkCase kLinks[] = {
    {"overlapping", Hours(8, 16), Hours(12, 20), "8-12 12-16*", "12-16* 16-20"},
    {"equal", Hours(8, 16), Hours(8, 16), "8-16*", "8-16*"},
    {"dropped around target", Hours(10, 14), Hours(8, 16), "10-14*", "8-10 10-14* 14-16"},
};

// Drops the duty piece on the activity piece, or the other way round, and walks Do, Undo, Redo.
template <class Drop, class Target, class Dropped>
void CheckLink(const LinkCase& c, DropPlan& plan, Target* target, Dropped* dropped,
               PlanItem<Task, Resource, Time>* activity, PlanItem<Resource, Task, Time>* duty)
{
    SCOPED_TRACE(c.name);
    const std::string before = Dump(plan.plan);
    // Created before the command runs, so the total at the end covers Do, Undo and Redo.
    EventLog events;
    Drop command(target, dropped);
    ASSERT_EQ(1, command.Do());
    EXPECT_EQ(1, command.HasEffect());
    EXPECT_EQ(c.activityAfter, Pieces(activity));
    EXPECT_EQ(c.dutyAfter, Pieces(duty));
    // The two original objects must themselves be the linked pieces, so pointers held by a caller
    // still lead to the pair after the split.
    EXPECT_EQ(dropped, target->GetPartner());
    EXPECT_EQ(target, dropped->GetPartner());
    EXPECT_TRUE(PlanInvariants(plan.plan));
    const std::string after = Dump(plan.plan);
    command.Undo();
    EXPECT_EQ(before, Dump(plan.plan));
    command.Redo();
    EXPECT_EQ(after, Dump(plan.plan));
    // One event per step: Do, Undo and Redo.
    EXPECT_EQ(3, events.Count<PlanDropAssignmentEvent>());
}
} // namespace

// Every case runs in both directions and must give the same pieces, whichever side is the target.
TEST(DropAssignmentCommandTest, LinksTwoOpenPiecesOverTheirCommonRangeFromEitherSide)
{
    for (const LinkCase& c : kLinks) {
        {
            DropPlan plan;
            auto* activity = plan.Activity(c.activity);
            auto* duty = plan.Duty(c.duty);
            CheckLink<DropAssignmentCommand<Task, Resource, Time>>(c, plan, FirstPiece(activity),
                                                                   FirstPiece(duty), activity, duty);
        }
        {
            // A new plan is needed because the first direction ended in the redone state, with its
            // pieces linked.
            DropPlan plan;
            auto* activity = plan.Activity(c.activity);
            auto* duty = plan.Duty(c.duty);
            // Only target and dropped swap. The activity and duty items keep their order, since
            // the expected strings belong to those sides.
            CheckLink<DropAssignmentCommand<Resource, Task, Time>>(c, plan, FirstPiece(duty),
                                                                   FirstPiece(activity), activity, duty);
        }
    }
}

TEST(DropAssignmentCommandTest, PiecesThatShareNoTimeAreLeftAsTheyAre)
{
    // Ranges are half-open, so a duty from 16 merely touches an activity ending at 16 and shares
    // nothing with it; the one from 18 leaves a gap.
    const Range<Time> duties[] = {Hours(16, 20), Hours(18, 20)};
    for (const Range<Time>& period : duties) {
        DropPlan plan;
        auto* activity = plan.Activity(Hours(8, 16));
        auto* duty = plan.Duty(period);
        const std::string before = Dump(plan.plan);
        EventLog events;
        DropAssignmentCommand<Task, Resource, Time> command(FirstPiece(activity), FirstPiece(duty));
        // A refused drop reports 0, cannot be undone, leaves the plan untouched and sends no
        // event.
        EXPECT_EQ(0, command.Do());
        EXPECT_EQ(0, command.HasEffect());
        EXPECT_EQ(0, command.IsUndoable());
        EXPECT_EQ(before, Dump(plan.plan));
        EXPECT_EQ(0, events.Count<PlanDropAssignmentEvent>());
    }
}

// The activity starts with two lines, and the linked one is appended as a third. The existing
// lines must stay whole, even though they have open time at the same hours.
TEST(DropAssignmentExCommandTest, AddsALineLinkedOverTheCommonRangeAndOwnsItWhileUndone)
{
    DropPlan plan;
    auto* activity = plan.Activity(Hours(8, 16));
    auto* duty = plan.Duty(Hours(12, 20));
    const std::string before = Dump(plan.plan);
    EventLog events;
    auto command =
        std::make_unique<DropAssignmentExCommand<Task, Resource, Time>>(activity, FirstPiece(duty));
    ASSERT_EQ(1, command->Do());
    ASSERT_EQ(3u, activity->GetRequirements().Count());
    EXPECT_EQ(command->GetNewRequirement(), activity->GetRequirements().At(2));
    EXPECT_EQ("8-16", Pieces(activity, 0));
    EXPECT_EQ("8-16", Pieces(activity, 1));
    EXPECT_EQ("8-12 12-16*", Pieces(activity, 2));
    EXPECT_EQ("12-16* 16-20", Pieces(duty));
    EXPECT_TRUE(PlanInvariants(plan.plan));
    const std::string after = Dump(plan.plan);
    command->Undo();
    EXPECT_EQ(before, Dump(plan.plan));
    command->Redo();
    EXPECT_EQ(after, Dump(plan.plan));
    command->Undo();
    // Do, Undo, Redo and the second Undo send one event each.
    EXPECT_EQ(4, events.Count<PlanDropAssignmentEvent>());
    // Undone, the line is the command's: the sanitizer sees it freed exactly once.
    command.reset();
    EXPECT_EQ(before, Dump(plan.plan));
}

// The duty starts at 16, just as the activity ends. The command must find this out without leaving
// an extra line behind, so the count stays at 2.
TEST(DropAssignmentExCommandTest, ADutyOutsideTheItemGetsNoEmptyLine)
{
    DropPlan plan;
    auto* activity = plan.Activity(Hours(8, 16));
    auto* duty = plan.Duty(Hours(16, 20));
    const std::string before = Dump(plan.plan);
    DropAssignmentExCommand<Task, Resource, Time> command(activity, FirstPiece(duty));
    EXPECT_EQ(0, command.Do());
    EXPECT_EQ(0, command.HasEffect());
    EXPECT_EQ(2u, activity->GetRequirements().Count());
    EXPECT_EQ(before, Dump(plan.plan));
}

// With allLines 0 the finder passes over a line that has already been split, even where its open
// part would fit. With 1 it considers such lines too, and the earlier line wins.
TEST(OpenAssignmentFinderTest, FindsTheFirstOverlappingOpenPieceOnLinesStillWhole)
{
    DropPlan plan;
    auto* activity = plan.Activity(Hours(8, 16));
    auto* other = plan.Duty(Hours(12, 16), 1);
    // Line 0 is split: open 8-12, linked 12-16; line 1 is one open piece.
    Pair(*activity->GetRequirements().At(0), *other->GetRequirements().Front(), Hours(12, 16));
    auto* split = PieceAt(activity, June(3, 8), 0);
    auto* whole = FirstPiece(activity, 1);
    struct Case {
        Range<Time> dropped;
        int allLines;
        Assignment<Task, Resource, Time>* found;
    } cases[] = {
        {Hours(9, 11), 0, whole},
        {Hours(9, 11), 1, split},
        {Hours(16, 20), 0, nullptr},
        {Hours(4, 8), 1, nullptr},
    };
    for (const Case& c : cases) {
        // The dropped duty lives in a plan of its own, so the plan being searched is the same for
        // every case.
        DropPlan sides;
        auto* duty = sides.Duty(c.dropped);
        EXPECT_EQ(c.found, OpenAssignmentFinder(activity, FirstPiece(duty), c.allLines).Find())
            << Pieces(duty) << " all " << c.allLines;
    }
}
