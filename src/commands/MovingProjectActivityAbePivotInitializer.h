#pragma once

#include "commands/MovingProjectPivotInitializer.h"
#include "commands/ProjectActivityAbe.h"
#include "core/CalendarDays.h"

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
        const Range<Day<TimeT>> range = abe_->GetDayRange();
        const int days = abe_->GetDays();
        int before = 0;
        if (range.Days() == days)
            before = CalendarDaysFromTo(range.From(), pivot);
        else
            for (Day<TimeT> d = range.From(); d < pivot; d = MoveDays(d, 1))
                if (IsWorkDay(d)) ++before;
        node_->DaysBeforePivotRef() = before;
        node_->DaysFromPivotRef() = days - before;
    }

private:
    ProjectActivityAbe<TimeT>* abe_;
    MovingProjectActivity<TimeT>* node_;
};
