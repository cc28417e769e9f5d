#pragma once

#include "allocation/AllocationTypes.h"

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
