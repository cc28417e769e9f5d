/*
 * Turns a finished drag of a plan item into one posted command, built from the moves its limits
 * append and then the item's own move. The base gesture calls Commit after it has removed its
 * feedback, and only with a non-zero offset.
 */
#include "interaction/bars/MovePlanItemScenario.h"

#include "commands/composite/CompositeCommand.h"
#include "commands/plan-items/MovePlanItemCommand.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "views/planview/IPlanView.h"

// The pushed pairs move first: the item's move then rebuilds its open time around them.
template <class Row, class Other, class TimeT>
void MovePlanItemScenario<Row, Other, TimeT>::Commit(int offset)
{
    auto* command = new CompositeCommand(PlanKeyOf(item_->GetPlanInstance()));
    LimitsImp::CommandList pushed;
    GetLimits()->AddCommands(pushed, offset);
    // release() gives up ownership, so the list of emptied pointers deletes nothing when it goes
    // out of scope.
    for (auto& move : pushed)
        command->Add(move.release());
    command->Add(new MovePlanItemCommand<Row, Other, TimeT>(item_, offset));
    GetView()->PostCommand(command);
}

template class MovePlanItemScenario<Task, Resource, Time>;
template class MovePlanItemScenario<Resource, Task, Time>;
template class MovePlanItemScenario<Task, Resource, TimeSpan>;
template class MovePlanItemScenario<Resource, Task, TimeSpan>;
