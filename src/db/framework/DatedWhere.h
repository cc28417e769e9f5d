#pragma once

#include "core/time/Range.h"
#include "core/time/Time.h"
#include "platform/broker/TimestampStruct.h"

#include <string>

// The where text of the readers of dated rows: before, the end date of the period, between, the
// start date; the dates as the statements' date literals.
std::string DatedWhere(const char* before, const Range<Time>& period, const char* between);

// A stored period as whole days: each end at 00:00:00 of its date.
Range<Time> StoredDays(const TIMESTAMP_STRUCT& fra, const TIMESTAMP_STRUCT& til);
