/*
 * Splits an Abe's days at the grabbed day and gives both counts to the drag feedback.
 */
#include "interaction/DropProjectActivityAbeInitializer.h"

#include "commands/ProjectActivityAbe.h"
#include "core/CalendarDays.h"
#include "interaction/DropProjectActivityShowWadiWadi.h"

void DropProjectActivityAbeInitializer::Init()
{
    const Day<Time> first = abe_->From();
    const Day<Time> grabbed = MoveDays(first, feedback_->GetPayload()->grabOffset);
    const int workingDays = abe_->GetDays();
    // An Abe over all its calendar days keeps its weekends too.
    const int before = CalendarDaysFromTo(first, abe_->To()) == workingDays
                           ? CalendarDaysFromTo(first, grabbed)
                           : CountWorkDays(first, grabbed);
    feedback_->SetDays(before, workingDays - before);
    feedback_->SetBand(10, 35);
}
