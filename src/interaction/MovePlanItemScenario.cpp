/*
 * Turns a finished move into one composite command under the item's plan key, so the pushed pairs
 * and the item travel together.
 */
#include "interaction/MovePlanItemScenario.h"

#include "commands/CompositeCommand.h"
#include "commands/MovePlanItemCommand.h"
#include "core/PlanItem.h"
#include "core/Resource.h"
#include "core/Task.h"
#include "views/IPlanView.h"

// The pushed pairs move first: the item's move then rebuilds its open time around them.
template <class Row, class Other, class TimeT>
void MovePlanItemScenario<Row, Other, TimeT>::Commit(int offset)
{
    auto* command = new CompositeCommand(PlanKeyOf(item_->GetPlanInstance()));
    LimitsImp::CommandList pushed;
    GetLimits()->AddCommands(pushed, offset);
    for (auto& move : pushed)
        command->Add(move.release());
    // Uses the same offset the limits used for the pushed pairs.
    command->Add(new MovePlanItemCommand<Row, Other, TimeT>(item_, offset));
    GetView()->PostCommand(command);
}

template class MovePlanItemScenario<Task, Resource, Time>;
template class MovePlanItemScenario<Resource, Task, Time>;
template class MovePlanItemScenario<Task, Resource, TimeSpan>;
template class MovePlanItemScenario<Resource, Task, TimeSpan>;
