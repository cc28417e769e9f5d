/*
 * Checks how minutes of work are written as hours and minutes, and how a work hour profile adds up
 * its week.
 */
#include "core/time/WorkMinutesText.h"
#include "core/catalogues/WorkHourProfile.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Returns a std::string, so the text is copied before the local buffer goes away.
std::string Text(int minutes)
{
    char buffer[16];
    WriteWorkMinutes(minutes, buffer, sizeof buffer);
    return buffer;
}

TEST(WorkMinutesTextTest, HoursAndMinutesTwoDigitsEachNotWrappedAtADay)
{
    const struct {
        int minutes;
        // Hours may grow past two digits: 6001 minutes are 100:01. A negative value carries one
        // sign in front of both parts.
        const char* text;
    } cases[] = {{0, "00:00"}, {425, "07:05"}, {2250, "37:30"}, {60 * 100 + 1, "100:01"}, {-90, "-01:30"}};
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.minutes), c.text) << c.minutes;
}

// Off days count nothing, whatever times they hold; a worked day is its span less its break.
TEST(WorkMinutesTextTest, TheWeekTotalSumsTheNetMinutesOfTheWorkedDays)
{
    WorkHourProfile profile(1, 1, "Office", 0);
    for (int d = 0; d < WorkHourProfile::DaysPerWeek; ++d) {
        WorkHourDay& day = profile.GetDays()[static_cast<std::size_t>(d)];
        day.period = Range<TimeSpan>(TimeSpan(0, 8, 0, 0), TimeSpan(0, 16, 0, 0));
        day.breaks = TimeSpan(0, 0, 30, 0);
        // Days 5 and 6 are off but keep the same times, so a total that ignored the flag would be
        // too high: 480 - 30 = 450 minutes, and five such days make 2250.
        day.off = d >= 5;
    }
    EXPECT_EQ(profile.GetDays()[0].NetMinutes(), 450);
    EXPECT_EQ(profile.GetDays()[6].NetMinutes(), 0);
    EXPECT_EQ(profile.WeekTotalMinutes(), 2250);
    for (WorkHourDay& day : profile.GetDays())
        day.off = 1;
    EXPECT_EQ(profile.WeekTotalMinutes(), 0);
}
} // namespace
