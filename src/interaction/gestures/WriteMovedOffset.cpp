/*
 * Writes minutes as hours and minutes by truncating division: -125 gives -2 and rest 5, written
 * "-2:05".
 */
#include "interaction/gestures/WriteMovedOffset.h"

#include <cstdlib>
#include <ostream>

void WriteMovedOffset(std::ostream& stream, int minutes)
{
    const int rest = std::abs(minutes % 60);
    if (minutes < 0 && minutes / 60 == 0) stream << '-';
    stream << minutes / 60 << ':' << (rest <= 9 ? "0" : "") << rest;
}
