#include "core/plan/Assignment.h"

#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchema.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

template <class Row, class Other, class TimeT>
Assignment<Row, Other, TimeT>::Assignment(RequirementT* requirement, const Range<TimeT>& period,
                                          int automatic, int id)
    : Range<TimeT>(period), Dirty(requirement), automatic_(automatic), requirement_(requirement),
      deletedAssignmentIds_(requirement->GetPlanItem()->GetSchema()->GetDeletedAssignmentIds()), id_(id)
{
}

template <class Row, class Other, class TimeT>
Assignment<Row, Other, TimeT>::Assignment(RequirementT* requirement, const Range<TimeT>& period,
                                          int automatic)
    : Assignment(requirement, period, automatic, 0)
{
}

template <class Row, class Other, class TimeT> Assignment<Row, Other, TimeT>::~Assignment()
{
    if (id_ != 0 && deletedAssignmentIds_) deletedAssignmentIds_->push_back(id_);
}

template <class Row, class Other, class TimeT>
PlanInstance* Assignment<Row, Other, TimeT>::GetPlanInstance() const
{
    return requirement_->GetPlanInstance();
}

template class Assignment<Task, Resource, Time>;
template class Assignment<Resource, Task, Time>;
template class Assignment<Task, Resource, TimeSpan>;
template class Assignment<Resource, Task, TimeSpan>;
