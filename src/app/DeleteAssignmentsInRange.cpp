/*
 * Collects one child command per day in a composite and runs it as a single undo step.
 */
#include "app/DeleteAssignmentsInRange.h"

#include "commands/CompositeCommand.h"
#include "commands/DeleteAssignmentsAtTimeCommand.h"
#include "core/ActualPlan.h"
#include "core/TimeSpan.h"
#include "core/UndoRegistry.h"

void DeleteAssignmentsInRange(ActualPlan* plan, const Range<Time>& range)
{
    if (!plan) return;
    auto* command = new CompositeCommand(PlanKeyOf(plan));
    // Steps keep the start's time of day: from the 3rd at 08:00 to the 5th at 06:00 gives two
    // children.
    for (Time day = range.From(); day < range.To(); day = day.Plus(TimeSpan(1, 0, 0, 0)))
        command->Add(new DeleteAssignmentsAtTimeCommand<Task, Resource, Time>(&plan->GetActivitySchema(),
                                                                              &plan->GetDutySchema(), day));
    DoCommand(command);
}
