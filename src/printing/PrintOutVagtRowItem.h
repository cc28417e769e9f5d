#pragma once

#include "core/framework/ModelForward.h"

#include <vector>

// One day of a group of employees in the work schedule: the day and the duties of the group's
// employees that start on it, employee by employee in group order.
template <class TimeT> class PrintOutVagtRowItem
{
public:
    using DutyT = PlanItem<Resource, Task, TimeT>;

    explicit PrintOutVagtRowItem(const TimeT& day) : day_(day) {}

    const TimeT& GetDay() const { return day_; }
    const std::vector<DutyT*>& GetDuties() const { return duties_; }
    void AddDuty(DutyT* duty) { duties_.push_back(duty); }

private:
    TimeT day_;
    std::vector<DutyT*> duties_; // not owned
};
