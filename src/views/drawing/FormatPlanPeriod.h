#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"

#include <string>

// The plan period as a print header names it: one ISO week, one calendar month, a run of whole
// weeks, or else its first and last day as short dates.
std::string FormatPlanPeriod(const Range<Time>& period);
