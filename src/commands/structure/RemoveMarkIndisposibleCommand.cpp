#include "commands/structure/RemoveMarkIndisposibleCommand.h"

#include "commands/structure/MarkIndisposibleEvent.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanPeriode.h"
#include "core/plan/Task.h"

RemoveMarkIndisposibleCommand::RemoveMarkIndisposibleCommand(PlanInstance* plan, Task* task,
                                                             PlanPeriode* period)
    : Command(PlanKeyOf(plan)), plan_(plan), task_(task), dirty_(*task), start_(period->From())
{
}

RemoveMarkIndisposibleCommand::~RemoveMarkIndisposibleCommand() = default;

int RemoveMarkIndisposibleCommand::Do()
{
    removed_ = task_->GetPlanPeriods().Remove(start_);
    // A period already gone (another command took it) leaves nothing to do.
    if (!removed_) return 0;
    dirty_.Mark();
    PublishEvent(new MarkIndisposibleEvent(plan_, task_));
    return 1;
}

void RemoveMarkIndisposibleCommand::Undo()
{
    if (!removed_) return;
    // Nothing took the start while the period was out; should something have, both stay: the
    // period found there in the task and this one with the command.
    if (task_->GetPlanPeriods().PutBack(start_, removed_.get())) static_cast<void>(removed_.release());
    dirty_.Restore();
    PublishEvent(new MarkIndisposibleEvent(plan_, task_));
}
