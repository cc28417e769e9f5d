#pragma once

#include "allocation/AllocationTypes.h"
#include "core/plan/Plan.h"
#include "core/time/Range.h"

#include <memory>
#include <vector>

class DirtyHandler;
class DutyTemplatePlan;

using DutyTemplateList = std::vector<DutyTemplatePlan*>;

// The template whose validity (from inclusive, to exclusive) covers the day with the shortest
// length in whole days, the first in list order on a tie; templates without weeks never cover.
// Null when none covers the day.
DutyTemplatePlan* FindCoveringTemplate(const DutyTemplateList& templates, const Time& day);

// The template day of a plan day: the weekday plus seven times the week of the template's cycle,
// counted from the Monday of the week its validity starts in. The template must have weeks.
int TemplateDayIndex(const DutyTemplatePlan& dutyTemplate, const Time& day);

// For every employee row of the plan and every day of the period: copies the duties of that
// employee's row in the covering template for the matching template day, each unless it collides
// with a duty the row already has. The copies are not inserted; each gets the employee's
// applications and the absence flag when a vacancy touches its days. One flag snapshot of the row
// is taken per day the template serves the employee. Without silent the status-bar progress steps
// once per row.
void GenerateDuties(Plan<Time>& plan, const Range<Time>& period, const DutyTemplateList& templates,
                    std::vector<Duty*>& created, std::vector<std::unique_ptr<DirtyHandler>>& handlers,
                    int silent);
