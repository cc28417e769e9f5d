#pragma once

#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activity-dates/MovingProjectPivotInitializer.h"

template <class TimeT> class MovingProjectActivity;

// An Abe has no plan items: it counts days of its range, calendar days when it spans weekends
// as working days, working days otherwise.
template <class TimeT>
class MovingProjectActivityAbePivotInitializer : public MovingProjectPivotInitializer<TimeT>
{
public:
    MovingProjectActivityAbePivotInitializer(ProjectActivityAbe<TimeT>* abe,
                                             MovingProjectActivity<TimeT>* node)
        : abe_(abe), node_(node)
    {
    }

    void Initialize(const Day<TimeT>& pivot) override
    {
        const int days = abe_->GetDays();
        const int before = abe_->DaysBefore(pivot);
        node_->DaysBeforePivotRef() = before;
        node_->DaysFromPivotRef() = days - before;
    }

private:
    ProjectActivityAbe<TimeT>* abe_;
    MovingProjectActivity<TimeT>* node_;
};
