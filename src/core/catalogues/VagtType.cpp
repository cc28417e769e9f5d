/*
 * Builds duty types; the key form sets only id and sequence, with free duty 0 and the rest
 * default.
 */
#include "core/catalogues/VagtType.h"

VagtType::VagtType(int id, int sequence, const Range<TimeSpan>& period, const TimeSpan& workTime,
                   const char* title, int freeDuty)
    : period_(period), id_(id), sequence_(sequence), workTime_(workTime), title_(title), freeDuty_(freeDuty)
{
}

VagtType::VagtType(int id, int sequence) : id_(id), sequence_(sequence), freeDuty_(0) {}
