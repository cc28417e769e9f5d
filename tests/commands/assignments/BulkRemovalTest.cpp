/*
 * Runs four kinds of bulk removal command against one small plan and checks what they leave
 * behind. BulkPlan builds activities and duties joined by four pairs, and kCases names a way to
 * build each command together with the number of pairs that should survive it. The first test
 * drives every case through Do, Undo and Redo, comparing text dumps of the plan, then destroys the
 * command while done or undone. The remaining tests look at single rules: which duty requirements
 * are kept, pairs that reach across midnight, and requirements that no longer cover their item.
 */
#include "../../core/ModelFixture.h"
#include "../../core/plan/PlanInvariants.h"
#include "../EventLog.h"
#include "../PlanDump.h"
#include "commands/assignments/DeleteAllAssignmentsCommand.h"
#include "commands/assignments/DeleteAssignmentsAtTimeCommand.h"
#include "commands/assignments/DeleteAssignmentsCommand.h"
#include "commands/assignments/DeleteAutoAssignmentsCommand.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace model_fixture;

namespace
{
using ActivityItem = PlanItem<Task, Resource, Time>;
using DutyItem = PlanItem<Resource, Task, Time>;
using ActivityPiece = Assignment<Task, Resource, Time>;
using DutyPiece = Assignment<Resource, Task, Time>;

Time June(int day, int hour)
{
    return Date(2024, 6, day, hour);
}

// Pairs one new piece on each side, automatic or not.
void PairPieces(Requirement<Task, Resource, Time>& activity, Requirement<Resource, Task, Time>& duty,
                const Range<Time>& period, int automatic)
{
    auto* a = new ActivityPiece(&activity, period, automatic);
    auto* d = new DutyPiece(&duty, period, automatic);
    // Both links are set before either piece is inserted, so each one enters its requirement
    // already paired.
    a->SetPartner(d);
    d->SetPartner(a);
    InsertPaired(activity, a);
    InsertPaired(duty, d);
}

// An activity [8,16) on June 3 with two requirements, and a duty [6,18) whose requirements begin
// A, B, C, D: A holds nothing, B an automatic pair [9,10), C a manual pair [11,12), D an automatic
// pair [13,14). A late activity on June 2 [20,23) pairs [22,23) with a night duty June 2 22:00 to
// June 3 6:00.
struct BulkPlan {
    YearPlan year;
    ActivityItem* bar = nullptr;
    ActivityItem* late = nullptr;
    DutyItem* night = nullptr;
    DutyItem* duty = nullptr;

    BulkPlan()
    {
        // These requirements are added to the person before the duties are created, because the
        // pairs below reach into the duty's requirement list up to index 3.
        for (int i = 0; i < 4; ++i)
            year.person->GetRequirements().push_back(std::make_unique<ResourceRequirement>(200 + i, "Skill"));
        bar = year.AddActivity(Period(June(3, 8), June(3, 16)));
        late = year.AddActivity(Period(June(2, 20), June(2, 23)));
        night = year.AddDuty(Period(June(2, 22), June(3, 6)));
        duty = year.AddDuty(Period(June(3, 6), June(3, 18)));
        // This requirement holds an automatic and a manual pair side by side, so removing only
        // automatic ones has to work inside a requirement that keeps something.
        auto& a = *bar->GetRequirements().At(0);
        PairPieces(a, *duty->GetRequirements().At(1), Period(June(3, 9), June(3, 10)), 1);
        PairPieces(a, *duty->GetRequirements().At(2), Period(June(3, 11), June(3, 12)), 0);
        PairPieces(*bar->GetRequirements().At(1), *duty->GetRequirements().At(3),
                   Period(June(3, 13), June(3, 14)), 1);
        // Both pieces lie on June 2, but the night duty runs on into June 3. That makes this the
        // pair a removal by day can reach from the duty side only.
        PairPieces(*late->GetRequirements().At(0), *night->GetRequirements().At(0),
                   Period(June(2, 22), June(2, 23)), 0);
    }

    PlanSchema<Task, Resource, Time>* Activities() { return &year.plan.GetActivitySchema(); }
    PlanSchema<Resource, Task, Time>* Duties() { return &year.plan.GetDutySchema(); }
    std::string Dump() const { return plan_dump::Dump(year.plan); }
    // Counts linked pieces on the activity side alone, so a pair counts once rather than twice. A
    // freshly built plan gives 4.
    int PairedPieces() const
    {
        int count = 0;
        for (const auto* row : year.plan.GetActivitySchema())
            for (const auto& item : *row)
                for (const auto* requirement : item.second->GetRequirements())
                    for (const auto& piece : requirement->GetAssignments())
                        count += piece.second->GetPartner() ? 1 : 0;
        return count;
    }
};

// The command is built through a function because it needs pointers into a plan, and every run
// makes a new plan. pairsLeft is the PairedPieces result expected after Do.
struct Case {
    const char* name;
    std::function<std::unique_ptr<Command>(BulkPlan&)> build;
    int pairsLeft;
};

const Case kCases[] = {
    {"task row",
     [](BulkPlan& p) -> std::unique_ptr<Command> {
         // Both activities sit in this task's row, so all four pairs go.
         return std::make_unique<DeleteAssignmentsCommand<Task, Resource, Time>>(p.Activities(), p.Duties(),
                                                                                 p.year.task);
     },
     0},
    {"employee row",
     [](BulkPlan& p) -> std::unique_ptr<Command> {
         // The same command seen from the other side: the template arguments and the two schemas
         // swap places, with the side that owns the row first.
         return std::make_unique<DeleteAssignmentsCommand<Resource, Task, Time>>(p.Duties(), p.Activities(),
                                                                                 p.year.resource);
     },
     0},
    {"day 3",
     [](BulkPlan& p) -> std::unique_ptr<Command> {
         // Three pairs lie on June 3 itself. The fourth goes as well, since its night duty lasts
         // until 6:00 that day, which leaves 0.
         return std::make_unique<DeleteAssignmentsAtTimeCommand<Task, Resource, Time>>(
             p.Activities(), p.Duties(), Date(2024, 6, 3));
     },
     0},
    {"day 4",
     [](BulkPlan& p) -> std::unique_ptr<Command> {
         // The last duty ends on June 3 at 18:00, so nothing touches this day and all 4 pairs
         // stay. The test still expects Do and HasEffect to return 1 here.
         return std::make_unique<DeleteAssignmentsAtTimeCommand<Task, Resource, Time>>(
             p.Activities(), p.Duties(), Date(2024, 6, 4));
     },
     4},
    {"all",
     [](BulkPlan& p) -> std::unique_ptr<Command> {
         return std::make_unique<DeleteAllAssignmentsCommand<Task, Resource, Time>>(p.Activities(),
                                                                                    p.Duties());
     },
     0},
    {"automatic",
     [](BulkPlan& p) -> std::unique_ptr<Command> {
         // The pairs at [9,10) and [13,14) are automatic and go; the manual ones at [11,12) and
         // June 2 [22,23) remain, hence 2.
         return std::make_unique<DeleteAutoAssignmentsCommand<Task, Resource, Time>>(p.Activities(),
                                                                                     p.Duties());
     },
     2},
};
} // namespace

// Each case runs twice on a new plan, once per state in which the command is destroyed. The dump
// taken before Do is the yardstick for Undo, and the one taken after Do is the yardstick for Redo.
TEST(BulkRemoval, UndoRestoresExactlyRedoRepeatsAndDestructionInEitherStateIsClean)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        for (bool destroyDone : {false, true}) {
            BulkPlan p;
            const std::string before = p.Dump();
            // The log starts after the plan is built, so only events from the command's own steps
            // are counted.
            EventLog log;
            auto command = c.build(p);
            EXPECT_EQ(command->Do(), 1);
            EXPECT_EQ(command->HasEffect(), 1);
            EXPECT_EQ(command->IsUndoable(), 1);
            EXPECT_TRUE(PlanInvariants(p.year.plan));
            EXPECT_EQ(p.PairedPieces(), c.pairsLeft);
            EXPECT_EQ(p.year.plan.GetActivitySchema().IsDirty(), 1);
            const std::string after = p.Dump();
            command->Undo();
            EXPECT_TRUE(PlanInvariants(p.year.plan));
            EXPECT_EQ(p.Dump(), before);
            // Undo must also take back the dirty mark that Do set, not just the pieces.
            EXPECT_EQ(p.year.plan.GetActivitySchema().IsDirty(), 0);
            command->Redo();
            EXPECT_EQ(p.Dump(), after);
            // One event each for Do, Undo and Redo. The count is read before the optional Undo
            // below, which would otherwise add to it in one of the two runs.
            EXPECT_EQ(log.Count<PlanChangedEvent>(), 3);
            if (!destroyDone) command->Undo();
            command.reset();
            EXPECT_TRUE(PlanInvariants(p.year.plan));
            // Destroying the command must not change the plan: it stays as Redo or the last Undo
            // left it.
            EXPECT_EQ(p.Dump(), destroyDone ? after : before);
        }
    }
}

// Of the duty's requirements, the first stays although it holds nothing, and the third stays
// because its pair is manual. The second and fourth lose their automatic pairs and are taken out
// of the list.
TEST(BulkRemoval, DutiesKeepTheirFirstRequirementAndEveryOneStillAssigned)
{
    BulkPlan p;
    auto& list = p.duty->GetRequirements();
    auto* a = list.At(0);
    auto* b = list.At(1);
    auto* c = list.At(2);
    auto* d = list.At(3);
    DeleteAutoAssignmentsCommand<Task, Resource, Time> command(p.Activities(), p.Duties());
    const std::size_t count = list.Count();
    command.Do();
    ASSERT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.At(0), a);
    EXPECT_EQ(list.At(1), c);
    // The manual pair stays with open time on either side of it.
    const auto& activity = p.bar->GetRequirements().At(0)->GetAssignments();
    // Before Do the pieces were 8-9, 9-10 paired, 10-11, 11-12 paired and 12-16. Freeing 9-10
    // merges the open time around it, leaving 8-11, 11-12 and 12-16.
    ASSERT_EQ(activity.Count(), 3u);
    EXPECT_NE(activity.Find(June(3, 11))->GetPartner(), nullptr);
    command.Undo();
    // The taken-out requirements come back behind those that stayed, in the order they left.
    ASSERT_EQ(list.Count(), count);
    // The list began as a, b, c, d and now starts a, c, b. Undo gives back the same requirement
    // objects but not their positions, so code must not rely on an index across Do and Undo.
    EXPECT_EQ(list.At(0), a);
    EXPECT_EQ(list.At(1), c);
    EXPECT_EQ(list.At(2), b);
    EXPECT_TRUE(list.Contains(d));
}

TEST(BulkRemoval, ADayRemovesThePairWholeWhenTheOtherHalfLiesOnAnotherDay)
{
    BulkPlan p;
    auto command = std::make_unique<DeleteAssignmentsAtTimeCommand<Task, Resource, Time>>(
        p.Activities(), p.Duties(), Date(2024, 6, 3));
    command->Do();
    // The night duty overlaps the day; its partner on the late activity of the day before goes too.
    EXPECT_EQ(p.late->GetRequirements().At(0)->GetAssignments().Count(), 1u);
    command.reset();
    EXPECT_TRUE(PlanInvariants(p.year.plan));
    EXPECT_EQ(p.PairedPieces(), 0);
}

TEST(BulkRemoval, RemovingAllFillsEveryRequirementOverItsItemsPeriod)
{
    BulkPlan p;
    // The second requirement of the bar has come to cover only 08:00 to 14:00 of its item.
    auto& second = *p.bar->GetRequirements().At(1);
    // With its pair at [13,14), the requirement held 8-13, 13-14 and 14-16. Taking out the piece
    // that starts at 14 leaves it short of the item's end.
    ASSERT_NE(second.RemoveSegment(June(3, 14)), nullptr);
    DeleteAllAssignmentsCommand<Task, Resource, Time> command(p.Activities(), p.Duties());
    command.Do();
    ASSERT_EQ(second.GetAssignments().Count(), 1u);
    // The open piece spans the item's full period again, 14:00 to 16:00 included, and not just the
    // hours the requirement covered before Do.
    EXPECT_EQ(second.GetAssignments().begin()->second->GetRange(), Period(June(3, 8), June(3, 16)));
    EXPECT_TRUE(PlanInvariants(p.year.plan));
}
