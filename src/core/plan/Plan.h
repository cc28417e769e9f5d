#pragma once

#include "core/framework/IdList.h"
#include "core/plan/PlanInstance.h"
#include "core/plan/PlanSchema.h"
#include "core/time/Range.h"
#include "core/time/Time.h"
#include "core/time/TimeSpan.h"

class Resource;
class Task;

// The common part of every plan kind: the plan period, the two sides and the ids of the stored
// objects of both sides that were destroyed since the last save. The concrete kind sets the period.
template <class TimeT> class Plan : public Range<TimeT>, public virtual PlanInstance
{
public:
    using ActivitySchema = PlanSchema<Task, Resource, TimeT>;
    using DutySchema = PlanSchema<Resource, Task, TimeT>;

    explicit Plan(const Range<Time>* dateWindow);
    ~Plan() override;

    const Range<TimeT>& GetPeriod() const { return *this; }
    void SetPeriod(const Range<TimeT>& period) { static_cast<Range<TimeT>&>(*this) = period; }
    // The date window the structures follow.
    const Range<Time>* GetPlanPeriod() const { return dateWindow_; }
    ActivitySchema& GetActivitySchema() { return activitySchema_; }
    const ActivitySchema& GetActivitySchema() const { return activitySchema_; }
    DutySchema& GetDutySchema() { return dutySchema_; }
    const DutySchema& GetDutySchema() const { return dutySchema_; }
    // Empties the six lists after a save.
    void ClearRemovedIds();
    void SetBusy(int busy) { busy_ = busy; }
    int IsBusy() const { return busy_; }

    const IdList& GetDeletedActivityAssignmentIds() const { return activityAssignmentIds_; }
    const IdList& GetDeletedActivityRequirementIds() const { return activityRequirementIds_; }
    const IdList& GetDeletedActivityIds() const { return activityIds_; }
    const IdList& GetDeletedDutyAssignmentIds() const { return dutyAssignmentIds_; }
    const IdList& GetDeletedDutyRequirementIds() const { return dutyRequirementIds_; }
    const IdList& GetDeletedDutyIds() const { return dutyIds_; }

private:
    IdList activityAssignmentIds_;
    IdList activityRequirementIds_;
    IdList activityIds_;
    IdList dutyAssignmentIds_;
    IdList dutyRequirementIds_;
    IdList dutyIds_;
    const Range<Time>* dateWindow_;
    ActivitySchema activitySchema_;
    DutySchema dutySchema_;
    int busy_ = 0;
};

// The plan's PlanInstance, or null.
template <class TimeT> PlanInstance* PlanInstanceOf(Plan<TimeT>* plan)
{
    return plan ? static_cast<PlanInstance*>(plan) : nullptr;
}

extern template class Plan<Time>;
extern template class Plan<TimeSpan>;
