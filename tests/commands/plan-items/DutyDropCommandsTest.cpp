/*
 * Runs the swap and add commands through Do, Undo and Redo on a small plan and checks rows, flags
 * and events along the way. The swap test compares text dumps of the plan, taken before and after
 * Do, with the state that Undo and Redo leave. The add test instead follows one duty object as it
 * passes between the row and the command. Both open their event log after the setup, just before
 * the command is built.
 */
#include "../../core/plan/PlanInvariants.h"
#include "../DropPlan.h"
#include "../EventLog.h"
#include "../PlanDump.h"
#include "commands/plan-items/AddPlanItemCommand.h"
#include "commands/plan-items/PlanMoveActivityEvent.h"
#include "commands/plan-items/PlanMoveVagtEvent.h"
#include "commands/plan-items/SwapPlanItemCommand.h"
#include "core/catalogues/Vacance.h"
#include "core/catalogues/VagtType.h"
#include "core/events/PlanAddResourceEvent.h"
#include "core/events/PlanRemoveResourceEvent.h"

#include <gtest/gtest.h>

using model_fixture::Pair;
using plan_dump::Dump;

TEST(SwapPlanItemCommandTest, TheDutiesChangeEmployeesWithTheirTimesAndLinks)
{
    // Rows find a duty by its start. In the second case 8-16 and 8-12 fall on the same day, so
    // both duties sit under the key 8:00 and a mix-up shows in the pointer and count checks.
    struct Case {
        const char* name;
        Range<Time> first;
        Range<Time> second;
    } cases[] = {
        {"different times", Hours(8, 16, 3), Hours(10, 18, 4)},
        {"same start", Hours(8, 16, 3), Hours(8, 12, 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DropPlan plan;
        // The second employee is away over the first duty: the flag follows the duty's employee.
        plan.bo->GetVacancies().Insert(1, new Vacance(1, c.first));
        auto* first = plan.Duty(c.first, 0);
        auto* second = plan.Duty(c.second, 1);
        // Worked out per case because Undo must bring this value back: 10-18 a day later misses
        // the absence of 8-16, while 8-12 on the same day falls inside it.
        const int secondAway = ComputeVacancyConflict(plan.employees[1]->GetItem(), c.second);
        // Each duty serves an activity; the links go with the duties.
        auto* a = plan.Activity(c.first, 0);
        auto* b = plan.Activity(c.second, 1);
        Pair(*a->GetRequirements().At(0), *first->GetRequirements().Front(),
             Range<Time>(c.first.From(), c.first.From().Plus(model_fixture::Hours(2))));
        Pair(*b->GetRequirements().At(0), *second->GetRequirements().Front(), c.second);
        const std::string before = Dump(plan.plan);
        EventLog events;
        SwapPlanItemCommand<Resource, Task, Time> command(first, second);
        ASSERT_EQ(1, command.Do());
        EXPECT_EQ(second, plan.employees[0]->Find(c.second.From()));
        EXPECT_EQ(first, plan.employees[1]->Find(c.first.From()));
        EXPECT_EQ(1u, plan.employees[0]->Count());
        EXPECT_EQ(1u, plan.employees[1]->Count());
        EXPECT_EQ(plan.employees[1], first->GetRow());
        EXPECT_EQ(plan.employees[0], second->GetRow());
        EXPECT_EQ(c.first.From(), first->GetPeriod().From());
        EXPECT_EQ(1, plan.employees[0]->IsDirty());
        EXPECT_EQ(1, plan.employees[1]->IsDirty());
        EXPECT_EQ(1, first->HasVacancyConflict());
        EXPECT_EQ(0, second->HasVacancyConflict());
        EXPECT_TRUE(PlanInvariants(plan.plan));
        // Both removals precede the duty moves, and the moves of the linked activities come last.
        EXPECT_EQ((Types<PlanRemoveResourceEvent, PlanRemoveResourceEvent, PlanMoveVagtEvent,
                         PlanMoveVagtEvent, PlanMoveActivityEvent, PlanMoveActivityEvent>()),
                  events.Take());
        const std::string after = Dump(plan.plan);
        command.Undo();
        EXPECT_EQ(before, Dump(plan.plan));
        EXPECT_EQ(plan.employees[0], first->GetRow());
        EXPECT_EQ(0, first->HasVacancyConflict());
        EXPECT_EQ(secondAway, second->HasVacancyConflict());
        command.Redo();
        EXPECT_EQ(after, Dump(plan.plan));
    }
}

TEST(AddPlanItemCommandTest, ADutyOfATypeComesAndGoesAsOneObject)
{
    DropPlan plan;
    VagtType early(1, 1, Range<TimeSpan>(model_fixture::Hours(6), model_fixture::Hours(14)),
                   model_fixture::Hours(8), "Early", 0);
    auto* row = plan.employees[0];
    EventLog events;
    auto command = std::make_unique<AddPlanItemCommand<Resource, Task, Time>>(
        row, Hours(6, 14), plan.anna->GetRequirements(), &early);
    EXPECT_EQ(&early, command->GetOwner());
    ASSERT_EQ(1, command->Do());
    auto* duty = row->Find(June(3, 6));
    ASSERT_NE(nullptr, duty);
    EXPECT_EQ(duty, command->GetItem());
    EXPECT_EQ(nullptr, duty->GetProjectActivity());
    EXPECT_EQ(nullptr, duty->GetPreviousProjectActivity());
    EXPECT_EQ(1, row->IsDirty());
    command->Undo();
    EXPECT_EQ(nullptr, row->Find(June(3, 6)));
    // The row was clean before Do, so Undo must take back the dirty mark along with the duty.
    EXPECT_EQ(0, row->IsDirty());
    command->Redo();
    // Same pointer as after Do: Redo puts the held duty back and builds no second one.
    EXPECT_EQ(duty, row->Find(June(3, 6)));
    EXPECT_EQ((Types<PlanAddResourceEvent, PlanRemoveResourceEvent, PlanAddResourceEvent>()), events.Take());
    // Done, the duty is the row's; undone, the command's: the sanitizer sees each freed once.
    command.reset();
    EXPECT_EQ(duty, row->Find(June(3, 6)));
    // 16-20 does not touch the 6-14 duty still on the row. This command goes out of scope undone,
    // the other half of the ownership rule.
    AddPlanItemCommand<Resource, Task, Time> undone(row, Hours(16, 20), plan.anna->GetRequirements(), &early);
    undone.Do();
    undone.Undo();
}
