/*
 * Builds the removal command on the heap and hands it to DoCommand, keeping no pointer itself.
 */
#include "commands/structure/RunRemoveMarkIndisposibleCommand.h"

#include "commands/structure/RemoveMarkIndisposibleCommand.h"
#include "core/framework/UndoRegistry.h"

void RunRemoveMarkIndisposibleCommand(PlanInstance* plan, Task* task, PlanPeriode* period)
{
    DoCommand(new RemoveMarkIndisposibleCommand(plan, task, period));
}
