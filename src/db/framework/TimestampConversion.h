#pragma once

#include "core/time/Time.h"
#include "core/time/TimeSpan.h"
#include "platform/broker/TimestampStruct.h"

#include <ostream>

// DATETIME columns: a plan's Time as its date and time of day; a template's TimeSpan as
// 1990-01-01 00:00:00 plus the span. The fraction is always written as 0 and ignored on reading.
// A Time that is not set is written as no value; one outside the stored moments (StoredValues.h)
// is not written at all: the write fails, and the save in progress with it.
TIMESTAMP_STRUCT TimeToTimestamp(const Time& t);
Time TimestampToTime(const TIMESTAMP_STRUCT& ts);
// The date of a DATETIME column, its time of day dropped.
Time TimestampToDate(const TIMESTAMP_STRUCT& ts);
TIMESTAMP_STRUCT TimeSpanToTimestamp(const TimeSpan& span);
TimeSpan TimestampToTimeSpan(const TIMESTAMP_STRUCT& ts);

// The date literal of the system's statements: #month/day/year#, no leading zeros, no time of day.
std::ostream& FormatSqlDate(std::ostream& out, const Time& t);
