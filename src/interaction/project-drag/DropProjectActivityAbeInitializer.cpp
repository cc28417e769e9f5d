/*
 * Splits an Abe's working days at the grabbed day: with 5 working days and 2 before it, the
 * feedback gets 2 and 3, and its band becomes 10 to 35.
 */
#include "interaction/project-drag/DropProjectActivityAbeInitializer.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "core/time/CalendarDays.h"
#include "interaction/project-drag/DropProjectActivityShowWadiWadi.h"

void DropProjectActivityAbeInitializer::Init()
{
    const Day<Time> first = abe_->From();
    const Day<Time> grabbed = MoveDays(first, feedback_->GetPayload()->grabOffset);
    const int workingDays = abe_->GetDays();
    const int before = abe_->DaysBefore(grabbed);
    feedback_->SetDays(before, workingDays - before);
    feedback_->SetBand(10, 35);
}
