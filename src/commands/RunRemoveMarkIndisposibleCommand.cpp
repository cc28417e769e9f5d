/*
 * Wraps its arguments in a new command object and passes it to DoCommand, which runs it.
 */
#include "commands/RunRemoveMarkIndisposibleCommand.h"

#include "commands/RemoveMarkIndisposibleCommand.h"
#include "core/UndoRegistry.h"

void RunRemoveMarkIndisposibleCommand(PlanInstance* plan, Task* task, PlanPeriode* period)
{
    DoCommand(new RemoveMarkIndisposibleCommand(plan, task, period));
}
