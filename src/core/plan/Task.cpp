/*
 * Builds tasks, keeps parent links in step with the ownership of children, and cuts periods to
 * what applies. The public constructors all lead to the private one, which sets the fields and
 * takes the use count on the work team; the structure periods are filled in afterwards. The
 * destructor gives that count back and reports a stored id to the list obtained from the cleanup
 * manager at construction, so that list has to outlive the task.
 */
#include "core/plan/Task.h"

#include "core/catalogues/TaskType.h"
#include "core/plan/PlanPeriode.h"

#include <vector>

namespace
{
Range<Time> WholeTemplateWindow()
{
    Time from;
    from.SetEarliest();
    Time to;
    EndOfTime(to);
    return Range<Time>(from, to);
}
} // namespace

Task::Task(Dirty* successor, StructureCleanupManager& cleanup, int id, TaskType* workTeam,
           const Range<Time>& period)
    : PlanStructureItem(successor), period_(period), workTeam_(workTeam), id_(id), effectivePeriod_(period),
      deletedTaskIds_(&cleanup.GetDeletedItemIds(this))
{
    workTeam_->AddReference();
}

Task::Task(Dirty* successor, StructureCleanupManager& cleanup, TaskType* workTeam, const Range<Time>& period)
    : Task(successor, cleanup, 0, workTeam, period)
{
    structurePeriods_.emplace(period.From(), std::make_unique<Range<Time>>(period));
    ClipToStructurePeriod();
}

Task::Task(Dirty* successor, StructureCleanupManager& cleanup, int id, TaskType* workTeam,
           const Range<Time>& period, StructurePeriodMap structurePeriods, ConfigurePlanPerioder& factory)
    : Task(successor, cleanup, id, workTeam, period)
{
    // The periods are moved in first, because clipping reads them and the factory is handed the
    // filled map.
    structurePeriods_ = std::move(structurePeriods);
    ClipToStructurePeriod();
    factory.Configure(*this, structurePeriods_, GetPlanPeriods());
}

Task::Task(Dirty* successor, StructureCleanupManager& cleanup, int id, TaskType* workTeam)
    : Task(successor, cleanup, id, workTeam, WholeTemplateWindow())
{
    // The only structure period equals the task's own period, so there is nothing to clip.
    structurePeriods_.emplace(period_.From(), std::make_unique<Range<Time>>(period_));
}

Task::Task(Dirty* successor, StructureCleanupManager& cleanup, TaskType* workTeam)
    : Task(successor, cleanup, 0, workTeam)
{
}

Task::~Task()
{
    // The id is pushed before the children are destroyed, so in a shared list a parent's id
    // precedes those of its subtree. Id 0 marks a task that was never stored.
    if (id_ != 0) deletedTaskIds_->push_back(id_);
    children_.DeleteAll();
    structurePeriods_.clear();
    workTeam_->DecrementUseCount();
}

const ResourceRequirementList& Task::GetTypeEntries() const
{
    return workTeam_->GetRequirements();
}

const char* Task::GetTypeTitle() const
{
    return workTeam_->GetTitle();
}

const char* Task::GetTypeInitials() const
{
    return workTeam_->GetInitials();
}

void Task::AddChild(Task* child)
{
    children_.Append(child);
    child->parent_ = this;
}

std::unique_ptr<Task> Task::RemoveChild(Task* child)
{
    std::unique_ptr<Task> removed = children_.Remove(child);
    if (removed) removed->parent_ = nullptr;
    return removed;
}

void Task::ClipToStructurePeriod()
{
    // The first overlapping structure period in map order decides, and later ones are ignored.
    // Ends are exclusive: for an effective period of 5 to 15, a structure period of 1 to 5 only
    // touches it and is passed over, while 10 to 20 gives 10 to 15. Without an overlap the
    // effective period stays as it is.
    for (const auto& entry : structurePeriods_) {
        const Range<Time>& p = *entry.second;
        if (p.From() < effectivePeriod_.To() && effectivePeriod_.From() < p.To()) {
            effectivePeriod_ = Range<Time>(std::max(p.From(), effectivePeriod_.From()),
                                           std::min(p.To(), effectivePeriod_.To()));
            return;
        }
    }
}

void Task::TrimPlanPeriods(const Range<Time>& range)
{
    // Keys are collected first and removed after the loop, because removing entries while
    // iterating could invalidate the iterator.
    std::vector<Time> doomed;
    for (const auto& entry : GetPlanPeriods()) {
        PlanPeriode& x = *entry.second;
        if (range.From() <= x.From() && x.To() <= range.To()) {
            doomed.push_back(entry.first);
        } else if (x.From() < range.To() && range.From() < x.To()) {
            // With a range of 10 to 20, a period of 5 to 15 is cut to 5 to 10.
            if (x.From() < range.From())
                x.ToRef() = range.From();
            else
                doomed.push_back(entry.first);
        }
    }
    for (const Time& key : doomed)
        GetPlanPeriods().Remove(key);
}
