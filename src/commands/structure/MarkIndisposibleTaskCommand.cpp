#include "commands/structure/MarkIndisposibleTaskCommand.h"

#include "commands/structure/MarkIndisposibleEvent.h"
#include "core/events/EventBus.h"
#include "core/plan/PlanPeriode.h"
#include "core/plan/Task.h"

#include <algorithm>

MarkIndisposibleTaskCommand::MarkIndisposibleTaskCommand(PlanInstance* plan, Task* task,
                                                         StructureCleanupManager& cleanup,
                                                         const Range<Time>& range)
    : Command(PlanKeyOf(plan)), plan_(plan), task_(task), dirty_(*task)
{
    // The stored periods that overlap the marked range itself are absorbed; one that overlaps only
    // another absorbed period stays as it is, so that no day of it is lost.
    Time from = range.From();
    Time to = range.To();
    for (const auto& entry : task->GetPlanPeriods()) {
        const PlanPeriode& period = *entry.second;
        if (!period.Overlaps(range)) continue;
        absorbed_.push_back(entry.first);
        from = std::min(from, period.From());
        to = std::max(to, period.To());
    }
    mergedStart_ = from;
    merged_ = std::make_unique<PlanPeriode>(task, cleanup, from, to);
}

MarkIndisposibleTaskCommand::~MarkIndisposibleTaskCommand() = default;

int MarkIndisposibleTaskCommand::Do()
{
    auto& periods = task_->GetPlanPeriods();
    for (const Time& start : absorbed_)
        if (std::unique_ptr<PlanPeriode> period = periods.Remove(start))
            replaced_.push_back(std::move(period));
    // The merged period starts where an absorbed one did, or where no period starts.
    if (periods.PutBack(mergedStart_, merged_.get())) static_cast<void>(merged_.release());
    dirty_.Mark();
    Publish();
    return 1;
}

void MarkIndisposibleTaskCommand::Undo()
{
    auto& periods = task_->GetPlanPeriods();
    if (!merged_) merged_ = periods.Remove(mergedStart_);
    // A start taken meanwhile, refused in every build, keeps its period with the command rather
    // than lose either.
    std::vector<std::unique_ptr<PlanPeriode>> kept;
    for (auto& period : replaced_) {
        const Time start = period->From();
        if (periods.PutBack(start, period.get()))
            static_cast<void>(period.release());
        else
            kept.push_back(std::move(period));
    }
    replaced_.swap(kept);
    dirty_.Restore();
    Publish();
}

void MarkIndisposibleTaskCommand::Publish()
{
    PublishEvent(new MarkIndisposibleEvent(plan_, task_));
}
