#pragma once

#include "app/settings/Options.h"
#include "core/events/EventBus.h"
#include "core/events/OpenPlanEvent.h"
#include "core/plan/OpenPlanPeriod.h"
#include "core/time/Day.h"
#include "core/time/Range.h"
#include "core/time/SpecialDayManager.h"
#include "core/time/Time.h"

#include <vector>

// Days off for one test: weekends off (Saturday and Sunday) and a run of special days in the
// period of the open plan, which the working-day test sees. The profile is the test's own
// (ScopedUserFolders); the weekend settings come back and the special days and the open period go
// at the end.
class ScopedClosure
{
public:
    // The special days are every weekday from the first day up to, not including, the end.
    ScopedClosure(const Range<Time>& planPeriod, const Time& first, const Time& end)
        : hasWeekEnd_(GetOptions().GetHasWeekEnd()), weekProfile_(GetOptions().GetWeekProfile())
    {
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
        SetOpenPlanPeriodSource([planPeriod](Range<Time>& out) {
            out = planPeriod;
            return true;
        });
        PublishEvent(new OpenPlanEvent);
        std::vector<Time> days;
        for (Time d = first; d < end; d.AddDays(1))
            if (d.Weekday() < 5) days.push_back(d);
        GetSpecialDayManager().SetSpecialDates(days);
    }
    ScopedClosure(const ScopedClosure&) = delete;
    ScopedClosure& operator=(const ScopedClosure&) = delete;
    ~ScopedClosure()
    {
        GetSpecialDayManager().SetSpecialDates({});
        SetOpenPlanPeriodSource(nullptr);
        GetOptions().SetHasWeekEnd(hasWeekEnd_);
        GetOptions().SetWeekProfile(weekProfile_);
    }

private:
    int hasWeekEnd_;
    int weekProfile_;
};
