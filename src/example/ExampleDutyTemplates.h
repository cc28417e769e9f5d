#pragma once

#include "core/plan/DutyTemplateID.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

#include <vector>

struct ExampleCatalogue;

// The rota of the employees without a work-hour profile, as two duty templates: "Site rota",
// two weeks of day shifts and early shifts with a Saturday call-out now and then, half of the
// rota a week apart, valid for a year from the Monday of the plan's first week; and "Short-week
// rota", Monday to Thursday, valid for three weeks in the middle of the plan, where it serves
// instead as the shorter one. The templates' employee rows are those of the stored plan. Gives
// the stored headers; 0, or the code of the first failed write (1 for a failed template save).
int WriteExampleDutyTemplates(const ExampleCatalogue& catalogue, const Range<Time>& period,
                              std::vector<DutyTemplateID>& headers);
