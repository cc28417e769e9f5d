/*
 * Writes the time columns of a day row, each passing its minutes through one helper that skips off
 * days.
 */
#include "core/catalogues/WorkHourDayText.h"

#include "core/catalogues/WorkHourDay.h"
#include "core/time/WorkMinutesText.h"

namespace
{
void WriteUnlessOff(const WorkHourDay& day, int minutes, char* buffer, int size)
{
    // On an off day the buffer is left untouched, without even a terminator, so the caller must
    // initialise it.
    if (!day.off) WriteWorkMinutes(minutes, buffer, size);
}
} // namespace

void WriteDayFrom(const WorkHourDay& day, char* buffer, int size)
{
    WriteUnlessOff(day, day.From().GetMinutes(), buffer, size);
}

void WriteDayTo(const WorkHourDay& day, char* buffer, int size)
{
    WriteUnlessOff(day, day.To().GetMinutes(), buffer, size);
}

void WriteDayBreak(const WorkHourDay& day, char* buffer, int size)
{
    WriteUnlessOff(day, day.breaks.GetMinutes(), buffer, size);
}

void WriteDayNet(const WorkHourDay& day, char* buffer, int size)
{
    WriteUnlessOff(day, day.NetMinutes(), buffer, size);
}
