/*
 * Writes the columns of a plan record into the caller's buffers, cutting a long name to fit.
 */
#include "app/PlanRecordTexts.h"

#include "core/plan/PlanID.h"
#include "core/time/DateTexts.h"
#include "core/time/LastDayOf.h"

#include <cstring>

void WritePlanName(PlanID* plan, char* buffer, int size)
{
    if (size <= 0) return;
    // strncpy adds no terminator when the name fills the space, so the last byte is set
    // separately; a size of 10 keeps 9 characters.
    std::strncpy(buffer, plan->name.Chars(), static_cast<std::size_t>(size) - 1);
    buffer[size - 1] = '\0';
}

void WritePlanFirstDay(PlanID* plan, char* buffer, int size)
{
    FormatShortDate(plan->period.From(), buffer, size);
}

void WritePlanLastDay(PlanID* plan, char* buffer, int size)
{
    FormatShortDate(LastDayOf(plan->period), buffer, size);
}
