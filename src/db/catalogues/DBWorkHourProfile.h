/*
 * Flattens a work hour profile with all its weekdays into one table row. Fill converts each day's
 * times to minutes and keeps the day's position in the array.
 */
#pragma once

#include "core/catalogues/WorkHourProfile.h"
#include "db/framework/ColumnText.h"

// One weekday's columns of a WorkHourProfile row, in whole minutes except the off flag.
struct DBWorkHourDay {
    int from = 0;
    int to = 0;
    int breaks = 0;
    int off = 0;
};

// A row of table WorkHourProfile.
struct DBWorkHourProfile {
    int id = 0;
    int sequence = 0;
    char title[NameBufferSize] = {};
    int hidden = 0;
    DBWorkHourDay days[WorkHourProfile::DaysPerWeek] = {};

    void Fill(const WorkHourProfile& profile)
    {
        id = profile.GetId();
        sequence = profile.GetSequence();
        hidden = profile.IsHidden();
        CopyColumnText(title, profile.GetTitle(), NameCharacters);
        // A day from 08:00 to 16:30 with a half-hour break gives from 480, to 990 and breaks 30.
        // Times are copied for days off as well, so they are not lost.
        for (int d = 0; d < WorkHourProfile::DaysPerWeek; ++d) {
            const WorkHourDay& day = profile.GetDays()[static_cast<std::size_t>(d)];
            days[d].from = day.period.From().GetMinutes();
            days[d].to = day.period.To().GetMinutes();
            days[d].breaks = day.breaks.GetMinutes();
            days[d].off = day.off;
        }
    }
};
