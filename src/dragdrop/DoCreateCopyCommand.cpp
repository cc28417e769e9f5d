#include "dragdrop/DoCreateCopyCommand.h"

#include "commands/plan-items/AddPlanItemCommand.h"
#include "core/catalogues/Person.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "dragdrop/CopyTarget.h"
#include "dragdrop/SelectedDays.h"

#include <type_traits>

namespace
{
// Activity items stay on their own task's row.
template <class Other, class TimeT>
PlanSchemaRow<Task, Other, TimeT>* TargetRow(PlanSchemaRow<Task, Other, TimeT>* source, PlanItemRep*)
{
    return source;
}

// Duties go to the row of the target's employee, in the source's schema.
template <class Other, class TimeT>
PlanSchemaRow<Resource, Other, TimeT>* TargetRow(PlanSchemaRow<Resource, Other, TimeT>* source,
                                                 PlanItemRep* target)
{
    Resource* employee = CopyTargetOf<Resource>(target);
    return employee && employee->GetPerson() ? source->GetSchema()->FindRow(employee) : nullptr;
}

// The requirement entries of a copy: those of the task's work team, or of the employee.
const ResourceRequirementList& CopyEntries(const Task& task)
{
    return task.GetTypeEntries();
}
const ResourceRequirementList& CopyEntries(const Resource& employee)
{
    return employee.GetPerson()->GetRequirements();
}
} // namespace

template <class Row, class Other, class TimeT>
int DoCreateCopyCommand::Collect(PlanPicture<Row, Other, TimeT>* picture)
{
    auto* row = picture->GetRow();
    auto* target = row ? TargetRow(row, target_) : nullptr;
    if (!target) return 1;
    const Range<TimeT>& period = row->GetSchema()->GetPlan()->GetPeriod();
    ForEachItemStartingIn(*row, SelectedDays(*row, first_, last_), [&](PlanItem<Row, Other, TimeT>* item) {
        const Range<TimeT> moved = MovedByDays(*row, item->GetPeriod(), offset_);
        if (!std::is_same_v<TimeT, TimeSpan> && !period.Encloses(moved)) return;
        if constexpr (std::is_same_v<Row, Task>) {
            commands_.push_back(std::make_unique<AddPlanItemCommand<Row, Other, TimeT>>(
                target, moved, CopyEntries(*target->GetItem()), item->GetProjectActivity()));
        } else {
            // A duty keeps the type of its original.
            auto copy = std::make_unique<AddPlanItemCommand<Row, Other, TimeT>>(
                target, moved, CopyEntries(*target->GetItem()), nullptr);
            copy->SetDutyTypeId(item->GetDutyTypeId());
            commands_.push_back(std::move(copy));
        }
    });
    return 1;
}

template class RowPictureVisitor<DoCreateCopyCommand>;
