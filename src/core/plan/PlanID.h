#pragma once

#include "core/framework/SimpleString.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

#include <string>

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

    // Why a plan over the period cannot be opened ("its period 1900-01-01 to 2025-03-31 lies outside
    // 1980-01-01 to 2100-01-01"), or empty: the period must begin before it ends, within those days.
    static std::string PeriodFault(const Range<Time>& period);
    // The same for the row's own period; one as read is named by the dates stored.
    std::string PeriodFault() const;

    // The period as read and its dates as stored, which outside the program's days no moment holds.
    Range<Time> readPeriod;
    std::string readDates;
};
