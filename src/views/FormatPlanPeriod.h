#pragma once

#include "core/Range.h"
#include "core/Time.h"

#include <string>

// The plan period as a print header names it: one ISO week, one calendar month, a run of whole
// weeks, or else its first and last day as short dates.
std::string FormatPlanPeriod(const Range<Time>& period);
