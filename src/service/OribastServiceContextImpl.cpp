/*
 * Answers services from the settings and the id sequence, and turns each kind of notification into
 * an id pushed on its own queue. The context holds no data of its own, so callers can share one
 * static instance.
 */
#include "service/OribastServiceContextImpl.h"

#include "app/settings/Options.h"
#include "app/settings/ProjectOptions.h"
#include "db/framework/IdSequence.h"
#include "service/ChangeQueues.h"
#include "service/UpdateCandidateRegister.h"

int OribastServiceContextImpl::GetMatchingThreshold()
{
    return GetProjectOptions().GetMatchingThreshold();
}

std::uint32_t OribastServiceContextImpl::GetDefaultColor()
{
    return static_cast<std::uint32_t>(GetProjectOptions().GetDefaultColor());
}

std::uint32_t OribastServiceContextImpl::GetBlackColor()
{
    return static_cast<std::uint32_t>(RGB(0, 0, 0));
}

int OribastServiceContextImpl::IsWorkingDay(int dayNumber)
{
    const Options& options = GetOptions();
    if (!options.GetHasWeekEnd()) return 1;
    // Day numbers before the calendar start count on backwards, so the weekday never turns negative.
    int weekday = (dayNumber % 7 + 7) % 7;
    // Bit n of the profile marks weekday n as free. Day -1 gives weekday (-1 + 7) % 7 = 6; with a
    // profile of 0x60, bits 5 and 6 are set, so the answer is 0, while day 7 gives weekday 0 and
    // the answer 1.
    return (options.GetWeekProfile() >> weekday & 1) == 0;
}

int OribastServiceContextImpl::NextId()
{
    return static_cast<int>(NextSequenceNumber());
}

void OribastServiceContextImpl::NotifyObjectChanged(int id)
{
    PushChange(ChangedObjectQueue(), id);
}

void OribastServiceContextImpl::NotifyPlanProjectAdded(int id)
{
    PushChange(AddedPlanProjectQueue(), id);
}

void OribastServiceContextImpl::NotifyTemplateProjectAdded(int id)
{
    PushChange(AddedTemplateProjectQueue(), id);
}

void OribastServiceContextImpl::NotifyResourceAdded(int id)
{
    PushChange(AddedResourceQueue(), id);
}

void OribastServiceContextImpl::RegisterUpdateCandidate(const UpdateRecord* record)
{
    // A null record is dropped here, since AddUpdateCandidate takes a reference.
    if (record) AddUpdateCandidate(*record);
}

OribastServiceContextImpl& GetOribastServiceContext()
{
    static OribastServiceContextImpl context;
    return context;
}
