#pragma once

#include "core/framework/SimpleString.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

// One row of table Plan in memory: a titled period, and the stretch of days an edit added.
class PlanID
{
public:
    // A new plan: id 0, no name, today for 7 days, nothing changed.
    PlanID();
    PlanID(int id, const char* name, const Range<Time>& period, int changed,
           const Range<Time>& changedPeriod);

    int id = 0;
    SimpleString name;
    Range<Time> period;
    int changed = 0;
    Range<Time> changedPeriod;

    // 1980-01-01 .. 2100-01-01: the changed period of a row whose flag is clear.
    static Range<Time> UnchangedPeriod();
};
