#pragma once

#include "core/time/Day.h"

// Splits the grabbed activity's days around the day under the cursor when a drag starts.
template <class TimeT> class MovingProjectPivotInitializer
{
public:
    virtual ~MovingProjectPivotInitializer() = default;
    virtual void Initialize(const Day<TimeT>& pivot) = 0;
};
