#pragma once

#include "core/framework/Dirty.h"
#include "core/framework/IdList.h"
#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "core/time/Range.h"

#include <memory>
#include <type_traits>

// The days between which one activity must end: the range's start is the earliest allowed end
// day, its end the latest.
template <class TimeT> class AbsoluteConstraint : public Range<Day<TimeT>>, public Dirty
{
public:
    using ActivityT = ProjectActivity<TimeT>;

    // Earliest and latest are cut to their days.
    AbsoluteConstraint(int id, ActivityT* activity, const TimeT& earliest, const TimeT& latest);
    // Id 0; from the day the activity ends to the day after.
    static std::unique_ptr<AbsoluteConstraint>
    AbsoluteConstraintDefault(ActivityT* activity) requires std::is_same_v<TimeT, Time>;
    AbsoluteConstraint(const AbsoluteConstraint&) = delete;
    AbsoluteConstraint& operator=(const AbsoluteConstraint&) = delete;
    // A stored constraint reports its id.
    ~AbsoluteConstraint() override;

    ActivityT* GetActivity() const { return activity_; }
    int GetId() const { return id_; }
    int& IdRef() { return id_; }
    PlanInstance* GetPlanInstance() const requires std::is_same_v<TimeT, Time>;
    // 0 inside, negative calendar days before earliest, positive after latest.
    int DaysOutside() const requires std::is_same_v<TimeT, Time>;

private:
    AbsoluteConstraint(int id, ActivityT* activity, const Range<Day<TimeT>>& days);

    ActivityT* activity_;
    int id_;
    IdList* deletedIds_;
};

extern template class AbsoluteConstraint<Time>;
extern template class AbsoluteConstraint<TimeSpan>;
