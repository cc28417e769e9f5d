#pragma once

#include "allocation/AllocationTypes.h"

#include <utility>
#include <vector>

using DutyApplicationList = std::vector<DutyApplication*>;
using ActivityRequirementList = std::vector<ActivityRequirement*>;

// Appends the duty applications that take part on the day (a Time at midnight): row by row in
// the order of the employee each row's rota names that day, within a row the later duties first.
// Duties that overlap an absence and applications without competences never take part.
void CollectDayApplications(const DutySchema& schema, const Time& day, int partial,
                            DutyApplicationList& list);
// The same over the activity rows, in task order.
void CollectDayRequirements(const ActivitySchema& schema, const Time& day, int partial,
                            ActivityRequirementList& list);

// The key a row is visited by on the current rota day: the employee the rota names in the row's
// place, or the row's own task.
std::pair<int, int> DayOrderKey(const DutyRow& row);
std::pair<int, int> DayOrderKey(const ActivityRow& row);

// Appends the requirements of one item that take part on the day (the range of the whole day):
// those with competences, open where the pass asks for it, with a free piece overlapping the day.
void CollectItem(const Duty& duty, const Range<Time>& day, int partial, DutyApplicationList& list);
void CollectItem(const Activity& activity, const Range<Time>& day, int partial,
                 ActivityRequirementList& list);

// Items overlapping an absence never take part.
bool IsAbsent(const Duty& duty);
bool IsAbsent(const Activity& activity);
