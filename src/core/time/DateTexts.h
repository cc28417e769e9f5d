#pragma once

#include "core/time/Time.h"

#include <ostream>

// Date texts in the user's locale, UTF-8. Each fills the buffer (size in bytes, the terminating
// NUL included), cutting a text that does not fit only between characters, and returns it.
// Only the date of the Time is used.

// The full weekday name, its first character upper-cased.
char* FormatWeekday(const Time& t, char* buffer, int size);
// The full month name, its first character upper-cased.
char* FormatMonthName(const Time& t, char* buffer, int size);
// Abbreviated month and two-digit day, the first character upper-cased.
char* FormatMonthDay(const Time& t, char* buffer, int size);
// The locale's short date, case unchanged.
char* FormatShortDate(const Time& t, char* buffer, int size);

std::ostream& WriteShortDate(std::ostream& stream, const Time& t);
// "hh:mm", seconds dropped.
std::ostream& WriteClockTime(std::ostream& stream, const Time& t);

// The English weekday name, the same in every locale.
const char* WeekdayName(const Time& t);
