/*
 * Writes a time span to a stream as signed hours and minutes.
 */
#include "core/time/WriteTimeSpanHHMM.h"

#include <ostream>

void WriteTimeSpanHHMM(std::ostream& stream, const TimeSpan& span)
{
    int minutes = span.GetMinutes();
    // The sign goes out first, so that division and remainder work on a positive count: -65
    // becomes "-01:05".
    if (minutes < 0) {
        stream << '-';
        minutes = -minutes;
    }
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    stream << (hours < 10 ? "0" : "") << hours << ':' << (rest < 10 ? "0" : "") << rest;
}
