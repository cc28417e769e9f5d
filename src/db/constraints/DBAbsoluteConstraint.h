/*
 * Carries one absolute constraint to its table: Fill copies the ids and turns both limits into
 * timestamps.
 */
#pragma once

#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/ProjectActivity.h"
#include "db/framework/PlanTimeConversion.h"

#include <type_traits>

// A row of PlanAbsoluteConstraint or TemplateAbsoluteConstraint: the allowed end days.
template <class TimeT> struct DBAbsoluteConstraint {
    int id = 0;
    int activity = 0;
    TIMESTAMP_STRUCT earliest{};
    TIMESTAMP_STRUCT latest{};

    void Fill(const AbsoluteConstraint<TimeT>& constraint)
    {
        id = constraint.GetId();
        // The constraint must belong to an activity, as the pointer is used unchecked.
        activity = constraint.GetActivity()->GetId();
        // Decided at compile time, so AsTime is never compiled for a template's limits, nor
        // AsTimeSpan for a plan's.
        if constexpr (std::is_same_v<TimeT, Time>) {
            earliest = ToTimestamp(constraint.From().AsTime());
            latest = ToTimestamp(constraint.To().AsTime());
        } else {
            earliest = ToTimestamp(constraint.From().AsTimeSpan());
            latest = ToTimestamp(constraint.To().AsTimeSpan());
        }
    }
};
