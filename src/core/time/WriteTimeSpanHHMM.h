#pragma once

#include "core/time/TimeSpan.h"

#include <iosfwd>

// A span's whole minutes as hours and minutes, each part of two digits at least ("09:05"); the
// hours go on past 24 ("25:30"). A negative span is written with a leading minus.
void WriteTimeSpanHHMM(std::ostream& stream, const TimeSpan& span);
