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
    Time from = range.From();
    Time to = range.To();
    for (const auto& entry : task->GetPlanPeriods()) {
        const PlanPeriode& period = *entry.second;
        if (period.Overlaps(range)) {
            from = std::min(from, period.From());
            to = std::max(to, period.To());
        }
    }
    mergedStart_ = from;
    merged_ = std::make_unique<PlanPeriode>(task, cleanup, from, to);
}

MarkIndisposibleTaskCommand::~MarkIndisposibleTaskCommand() = default;

int MarkIndisposibleTaskCommand::Do()
{
    auto& periods = task_->GetPlanPeriods();
    std::vector<Time> starts;
    for (const auto& entry : periods)
        if (entry.second->Overlaps(*merged_)) starts.push_back(entry.first);
    for (const Time& start : starts)
        replaced_.push_back(periods.Remove(start));
    static_cast<void>(periods.Insert(mergedStart_, merged_.release()).release());
    dirty_.Mark();
    Publish();
    return 1;
}

void MarkIndisposibleTaskCommand::Undo()
{
    auto& periods = task_->GetPlanPeriods();
    merged_ = periods.Remove(mergedStart_);
    for (auto& period : replaced_) {
        const Time start = period->From();
        static_cast<void>(periods.Insert(start, period.release()).release());
    }
    replaced_.clear();
    dirty_.Restore();
    Publish();
}

void MarkIndisposibleTaskCommand::Publish()
{
    PublishEvent(new MarkIndisposibleEvent(plan_, task_));
}
