/*
 * Menu entry that hands its plan, task and period to the remove command when executed.
 */
#include "graphics/pictures/MenuRemovePlanIndisposibleCommand.h"

#include "commands/structure/RunRemoveMarkIndisposibleCommand.h"

MenuRemovePlanIndisposibleCommand::MenuRemovePlanIndisposibleCommand(PlanInstance* plan, Task* task,
                                                                     PlanPeriode* period, int position)
    : PopupMenuCommand(static_cast<UINT>(3000 + position), "Remove"), plan_(plan), task_(task),
      period_(period)
{
}

void MenuRemovePlanIndisposibleCommand::Execute()
{
    RunRemoveMarkIndisposibleCommand(plan_, task_, period_);
}
