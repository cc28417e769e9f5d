#pragma once

#include "core/time/Time.h"
#include "core/time/TimeSpan.h"

// True when the weekday (0 Monday ... 6 Sunday) is marked as not worked in WeekProfile.
bool IsWeekendDay(int weekday);
// A plan day: every day while HasWeekEnd is off, otherwise a day that is neither a weekend day
// nor a special day of the open plan. The settings are read at every call.
bool IsWorkingDay(const Time& t);
// A template day: day 0 of every template counts as a Monday; templates have no special days.
bool IsWorkingDayOffset(const TimeSpan& offset);
