/*
 * Allocates small plans through the undo history and checks the outcome by invariants and by text
 * dumps. One fixed plan pins down how a duty is split when two activities fall into it; seeded
 * random plans then go through do, undo, redo and a second run. Dump covers both schemas and the
 * modified flag, so equal strings mean that the flag came back too. PlanHolds adds what a
 * comparison cannot show: a broken rule that both dumps share.
 */
#include "../commands/PlanDump.h"
#include "AllocationFixture.h"
#include "AllocationRun.h"
#include "allocation/AllocateCommand.h"
#include "core/framework/UndoRegistry.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

namespace
{
using namespace allocation_fixture;

::testing::AssertionResult PlanHolds(AllocPlan& plan)
{
    // Stops at the first row that breaks a rule and hands on that row's result, so its message
    // reaches the test output.
    for (const auto* row : plan.GetDutySchema())
        if (auto result = plan_invariants::CheckRow(*row); !result) return result;
    for (const auto* row : plan.GetActivitySchema())
        if (auto result = plan_invariants::CheckRow(*row); !result) return result;
    return ::testing::AssertionSuccess();
}

TEST(AllocateCommand, SecondPairOnTheSameApplicationKeepsTheFirst)
{
    AllocationWorld world;
    DutyRow* employee = world.AddEmployee({1});
    Duty* duty = world.AddDuty(employee, Span(3, 8, 16));
    Activity* morning = world.AddActivity(world.RowOf(world.AddTask(world.AddTeam({{1}}))), Span(3, 8, 12));
    Activity* afternoon =
        world.AddActivity(world.RowOf(world.AddTask(world.AddTeam({{1}}))), Span(3, 13, 15));
    Allocate(world);
    // The activities at 08-12 and 13-15 leave 12-13 and 15-16 free, so the duty ends up as four
    // adjoining pieces that still cover 08:00-16:00.
    EXPECT_EQ(AllPieces(FirstApplication(duty)),
              (std::vector<Range<Time>>{Span(3, 8, 12), Span(3, 12, 13), Span(3, 13, 15), Span(3, 15, 16)}));
    EXPECT_EQ(PairedPieces(FirstApplication(duty)),
              (std::vector<Range<Time>>{Span(3, 8, 12), Span(3, 13, 15)}));
    EXPECT_EQ(AssignedPerson(FirstRequirement(morning)), employee->GetItem()->GetPerson());
    EXPECT_EQ(AssignedPerson(FirstRequirement(afternoon)), employee->GetItem()->GetPerson());
    EXPECT_TRUE(PlanHolds(*world.plan));
}

// Random fortnights: after Do, Undo and Redo the model keeps its invariants, Undo gives back the
// plan exactly and Redo the allocated plan exactly.
TEST(AllocateCommand, RandomPlansUndoAndRedoExactly)
{
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // Gives 0 to n - 1, so n must be positive; 1 + pick(4) yields 1 to 4.
        auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        AllocationWorld world;
        std::vector<DutyRow*> employees;
        for (int i = 0; i < 5; ++i)
            employees.push_back(world.AddEmployee({1 + pick(4), 1 + pick(4)}));
        std::vector<ActivityRow*> rows;
        for (int t = 0; t < 3; ++t) {
            TaskType* team = world.AddTeam({{1 + pick(4)}, {1 + pick(4), 1 + pick(4)}});
            if (pick(3) == 0)
                team->GetMembers() = {employees[static_cast<std::size_t>(pick(5))]->GetItem()->GetPerson()};
            rows.push_back(world.RowOf(world.AddTask(team)));
        }
        for (int day = 3; day < 17; ++day) {
            for (DutyRow* row : employees)
                if (pick(4) != 0) {
                    // A start at 5 to 10 and a length of 6 to 9 hours end the duty by 19:00, so it
                    // cannot overlap the same employee's duty of the next day.
                    const int from = 5 + pick(6);
                    world.AddDuty(row, Span(day, from, from + 6 + pick(4)));
                }
            for (ActivityRow* row : rows)
                if (pick(3) != 0) {
                    const int from = 6 + pick(8);
                    world.AddActivity(row, Span(day, from, from + 1 + pick(6), 0, pick(2) * 30));
                }
        }
        if (pick(2)) world.AddVacancy(employees[0], Span(5, 0, 12));

        const std::string before = Dump(*world.plan);
        Allocate(world);
        EXPECT_TRUE(PlanHolds(*world.plan));
        const std::string after = Dump(*world.plan);
        // Each seed has to change something, or the undo and redo comparisons below would prove
        // nothing.
        EXPECT_NE(after, before);
        GetUndoRegistry().Undo(world.plan.get());
        EXPECT_EQ(Dump(*world.plan), before);
        GetUndoRegistry().Redo(world.plan.get());
        EXPECT_EQ(Dump(*world.plan), after);
        EXPECT_TRUE(PlanHolds(*world.plan));
        // A second run on top, undone again, leaves the first run's plan.
        Allocate(world);
        EXPECT_TRUE(PlanHolds(*world.plan));
        GetUndoRegistry().Undo(world.plan.get());
        EXPECT_EQ(Dump(*world.plan), after);
        // Odd seeds end with both runs undone, even seeds with the first still done, so the world
        // is torn down in either state.
        if (seed % 2) GetUndoRegistry().Undo(world.plan.get());
    }
}
} // namespace
