/*
 * Splits an activity's plan items into two counts around a pivot day and leaves them on the node,
 * whose RangeAroundPivot later lays that many days on each side.
 */
#pragma once

#include "commands/activity-dates/MovingProjectPivotInitializer.h"
#include "core/projects/ProjectActivity.h"

template <class TimeT> class MovingProjectActivity;

// An ordinary activity counts its plan items before the pivot and from it on.
template <class TimeT>
class MovingProjectActivityPivotInitializer : public MovingProjectPivotInitializer<TimeT>
{
public:
    MovingProjectActivityPivotInitializer(ProjectActivity<TimeT>* activity,
                                          MovingProjectActivity<TimeT>* node)
        : activity_(activity), node_(node)
    {
    }

    void Initialize(const Day<TimeT>& pivot) override
    {
        int before = 0;
        int from = 0;
        // An item on the pivot day counts as from: items on days 3, 4 and 5 with pivot 4 give 1
        // before and 2 from.
        for (const auto& entry : activity_->PlanItemsRef())
            ++(Day<TimeT>(entry.first) < pivot ? before : from);
        node_->DaysBeforePivotRef() = before;
        node_->DaysFromPivotRef() = from;
    }

private:
    ProjectActivity<TimeT>* activity_;
    MovingProjectActivity<TimeT>* node_;
};
