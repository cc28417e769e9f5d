/*
 * Drives a command stack with a random mix of delete commands, undos and redos over one plan, and
 * checks the plan's invariants after each step. The commands come from both sides, activities and
 * duties, so that links between the two are cut and restored in many orders.
 */
#include "../core/ModelFixture.h"
#include "../core/plan/PlanInvariants.h"
#include "commands/assignments/DeleteAllAssignmentsCommand.h"
#include "commands/assignments/DeleteAssignmentExCommand.h"
#include "commands/assignments/DeleteAssignmentsCommand.h"
#include "commands/plan-items/DeletePlanItemCommand.h"
#include "commands/plan-items/DeleteRequirementExCommand.h"
#include "core/framework/CommandStack.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace model_fixture;

namespace
{
using ActivityItem = PlanItem<Task, Resource, Time>;
using DutyItem = PlanItem<Resource, Task, Time>;
} // namespace

TEST(RandomSequence, HundredsOfCommandsWithUndoAndRedoKeepEveryInvariant)
{
    // The seeds are fixed, so a failing run repeats with the same choices; the trace names the
    // seed and the assertion below the step.
    for (unsigned seed : {7u, 11u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        YearPlan year;
        // Thirty days, each with an activity bar and a duty, paired for two hours.
        for (int day = 1; day <= 30; ++day) {
            auto* bar = year.AddActivity(Period(Date(2024, 6, day, 8), Date(2024, 6, day, 16)));
            auto* duty = year.AddDuty(Period(Date(2024, 6, day, 6), Date(2024, 6, day, 18)));
            Pair(*bar->GetRequirements().At(0), *duty->GetRequirements().At(0),
                 Period(Date(2024, 6, day, 10), Date(2024, 6, day, 12)));
            // The duty's only line used here already has 10 to 12 taken by the bar's first line,
            // so the second line is paired at 13 to 14, clear of it.
            Pair(*bar->GetRequirements().At(1), *duty->GetRequirements().At(0),
                 Period(Date(2024, 6, day, 13), Date(2024, 6, day, 14)));
        }
        auto& activities = year.plan.GetActivitySchema();
        auto& duties = year.plan.GetDutySchema();
        {
            // The stack has its own scope so that it is destroyed before the plan. The check after
            // the scope then shows that destroying the commands left the plan whole.
            CommandStack stack;
            for (int step = 0; step < 300; ++step) {
                // Of the ten values, 0 and 1 undo, 2 redoes, 3 to 8 each pick a kind of delete,
                // and 9 runs nothing.
                const unsigned choice = random() % 10;
                if (choice < 2) {
                    stack.Undo();
                } else if (choice < 3) {
                    stack.Redo();
                } else {
                    // Gathered anew in each such step, because deletes, undos and redos change
                    // which items the rows hold and a pointer kept from an earlier step could be
                    // stale.
                    std::vector<ActivityItem*> bars;
                    for (const auto& entry : *year.taskRow)
                        bars.push_back(entry.second.get());
                    std::vector<DutyItem*> dutyItems;
                    for (const auto& entry : *year.resourceRow)
                        dutyItems.push_back(entry.second.get());
                    // Stays null when the chosen kind has nothing to work on. The checks for empty
                    // lists also keep the remainder below from dividing by zero.
                    Command* command = nullptr;
                    if (choice == 3 && !bars.empty()) {
                        command =
                            new DeletePlanItemCommand<Task, Resource, Time>(bars[random() % bars.size()], 0);
                    } else if (choice == 4 && !dutyItems.empty()) {
                        command = new DeletePlanItemCommand<Resource, Task, Time>(
                            dutyItems[random() % dutyItems.size()], 0);
                    } else if (choice == 5 && !bars.empty()) {
                        ActivityItem* bar = bars[random() % bars.size()];
                        // A bar with a single requirement is left alone, so this command never
                        // takes the last one.
                        if (bar->GetRequirements().Count() >= 2)
                            command = new DeleteRequirementExCommand<Task, Resource, Time>(
                                bar->GetRequirements().At(random() % bar->GetRequirements().Count()));
                    } else if (choice == 6 && !bars.empty()) {
                        ActivityItem* bar = bars[random() % bars.size()];
                        // Takes the first linked piece of the front requirement; if none is
                        // linked, the step runs no command.
                        for (const auto& piece : bar->GetRequirements().Front()->GetAssignments())
                            if (piece.second->GetPartner()) {
                                command =
                                    new DeleteAssignmentExCommand<Task, Resource, Time>(piece.second.get());
                                break;
                            }
                    } else if (choice == 7) {
                        command = new DeleteAssignmentsCommand<Resource, Task, Time>(&duties, &activities,
                                                                                     year.resource);
                    } else if (choice == 8) {
                        command = new DeleteAllAssignmentsCommand<Task, Resource, Time>(&activities, &duties);
                    }
                    if (command) stack.Execute(command, 20);
                }
                // Checked even when nothing ran. The assertion ends the test at the first broken
                // state, as later steps would only build on it.
                ASSERT_TRUE(PlanInvariants(year.plan)) << "step " << step;
            }
            // The history goes with commands in both states.
        }
        EXPECT_TRUE(PlanInvariants(year.plan));
    }
}
