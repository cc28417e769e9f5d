#include "app/PlanRecordTexts.h"

#include "core/DateTexts.h"
#include "core/LastDayOf.h"
#include "core/PlanID.h"

#include <cstring>

void WritePlanName(PlanID* plan, char* buffer, int size)
{
    if (size <= 0) return;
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
