/*
 * Builds working weeks and sums their net minutes.
 */
#include "core/catalogues/WorkHourProfile.h"

WorkHourProfile::WorkHourProfile(int id, int sequence, const char* title, int hidden)
    : title_(title), id_(id), sequence_(sequence), hidden_(hidden)
{
}

WorkHourProfile::WorkHourProfile(int id, int sequence) : id_(id), sequence_(sequence), hidden_(0) {}

int WorkHourProfile::WeekTotalMinutes() const
{
    int total = 0;
    // Off days add 0: five days of 450 minutes and two off give 2250. A negative day lowers the
    // total.
    for (const WorkHourDay& day : days_)
        total += day.NetMinutes();
    return total;
}
