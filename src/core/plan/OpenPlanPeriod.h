#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"

#include <functional>

// The period of the open plan, as the holder of the open plan reports it: false while no plan
// is open (or no holder has been installed).
using OpenPlanPeriodSource = std::function<bool(Range<Time>& period)>;

void SetOpenPlanPeriodSource(OpenPlanPeriodSource source);
bool GetOpenPlanPeriod(Range<Time>& period);
