#include "core/plan/Plan.h"

#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

template <class TimeT>
Plan<TimeT>::Plan(const Range<Time>* dateWindow)
    : dateWindow_(dateWindow),
      activitySchema_(this, dateWindow, &activityAssignmentIds_, &activityRequirementIds_, &activityIds_),
      dutySchema_(this, dateWindow, &dutyAssignmentIds_, &dutyRequirementIds_, &dutyIds_)
{
}

// The duty side goes first, then the activity side, then the lists.
template <class TimeT> Plan<TimeT>::~Plan() = default;

template <class TimeT> void Plan<TimeT>::ClearRemovedIds()
{
    activitySchema_.ClearDeletedIds();
    dutySchema_.ClearDeletedIds();
}

template class Plan<Time>;
template class Plan<TimeSpan>;
