#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// What the load of a plan could not take from the stored data, which another program or a hand
// may have written: a line per row left out, for the user; a line per row shown all the same, only
// not wholly as stored (a column kept as stored, a row whose changes are not saved), and per table
// made anew; the reason when the stored data could not be read at all (the plan is then not
// opened); and the employees whose stored duties were left out, with the days of those duties, on
// which no duty is generated for them.
struct PlanLoadGaps {
    std::vector<std::string> rows;
    std::vector<std::string> shown;
    std::string failure;
    // Employee id to the days of the duties left out.
    std::map<int, std::vector<Range<Time>>> dutyDays;
    // Employees with a duty left out whose days could not be read: nothing is generated for them.
    std::set<int> dutiesOnUnknownDays;

    // Whether there is anything to tell the user.
    bool AnyLines() const { return !rows.empty() || !shown.empty(); }

    // The parts of the period on which the employee's duties may be generated.
    std::vector<Range<Time>> FreeDaysOf(int personId, const Range<Time>& period) const;
};
