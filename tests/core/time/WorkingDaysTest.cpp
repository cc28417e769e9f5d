/*
 * Checks which days count as worked, and the texts made from times and dates. Whether a day is
 * worked follows from the week settings together with the special days of the open plan. Those
 * tests change program-wide settings, the shared special day manager and the plan period source,
 * so their fixture puts these back after each test. The locale tests change Qt's default locale
 * instead and restore it in the same way.
 */
#include "core/time/WorkingDays.h"
#include "TempFolder.h"
#include "app/settings/Options.h"
#include "core/time/DateTexts.h"
#include "core/events/EventBus.h"
#include "core/events/OpenPlanEvent.h"
#include "core/plan/OpenPlanPeriod.h"
#include "core/time/SpecialDayManager.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace
{
Time Date(int year, int month, int day)
{
    Time t;
    return t.SetDate(year, month, day);
}

// The settings of one test live in a temporary profile and return to the defaults.
class WorkingDays : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
    }
    void TearDown() override
    {
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
        // The manager is shared by the whole program, so dates left in it would reach the next
        // test.
        GetSpecialDayManager().SetSpecialDates({});
        SetOpenPlanPeriodSource(nullptr);
    }

    // Opens a plan over the period with the given special days.
    void OpenPlan(Range<Time> period, std::vector<Time> specialDays)
    {
        // The source comes first, because the event makes the manager read the period. Setting the
        // dates afterwards rebuilds the flags over that period.
        SetOpenPlanPeriodSource([period](Range<Time>& out) {
            out = period;
            return true;
        });
        PublishEvent(new OpenPlanEvent);
        GetSpecialDayManager().SetSpecialDates(specialDays);
    }

    ScopedUserFolders folders;
};

// 2024-06-03 is a Monday.
const Time Monday = Date(2024, 6, 3);

// Ten in the morning rather than midnight, so the checks also show that the time of day plays no
// part. Offset 5 is Saturday 8 June.
Time WeekDay(int offset)
{
    return Monday.Plus(TimeSpan(offset, 10, 0, 0));
}
} // namespace

// Bit n of the profile marks weekday n as free, counted from Monday as 0: 96 is 32 + 64, bits 5
// and 6, which is Saturday and Sunday.
TEST_F(WorkingDays, WeekProfileMarksTheFreeWeekdays)
{
    struct Case {
        int profile;
        bool worked[7];
    } cases[] = {
        {96, {true, true, true, true, true, false, false}},
        {1, {false, true, true, true, true, true, true}},
        // The settings keep Monday worked: 127 is stored as 126.
        {127, {true, false, false, false, false, false, false}},
        {0, {true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        GetOptions().SetWeekProfile(c.profile);
        for (int day = 0; day < 7; ++day) {
            SCOPED_TRACE(testing::Message() << "profile " << c.profile << " day " << day);
            EXPECT_EQ(IsWorkingDay(WeekDay(day)), c.worked[day]);
            // Day offsets of a template repeat by the week, so day 14 + n must behave as weekday
            // n.
            EXPECT_EQ(IsWorkingDayOffset(TimeSpan(day + 14, 3, 0, 0)), c.worked[day]);
            EXPECT_EQ(IsWeekendDay(day), !c.worked[day]);
        }
    }
    // Numbers outside 0 to 6 are no weekend days.
    EXPECT_FALSE(IsWeekendDay(-1));
    EXPECT_FALSE(IsWeekendDay(7));
}

TEST_F(WorkingDays, WithoutWeekEndEveryDayIsWorked)
{
    OpenPlan({Date(2024, 6, 1), Date(2024, 7, 1)}, {WeekDay(6), WeekDay(2)});
    EXPECT_FALSE(IsWorkingDay(WeekDay(6)));
    EXPECT_FALSE(IsWorkingDay(WeekDay(2)));
    EXPECT_TRUE(IsWorkingDay(WeekDay(1)));

    // Switching the week end off overrides the week profile and the special days together: Sunday
    // and the special Wednesday both become worked.
    GetOptions().SetHasWeekEnd(0);
    EXPECT_TRUE(IsWorkingDay(WeekDay(6)));
    EXPECT_TRUE(IsWorkingDay(WeekDay(2)));
    EXPECT_TRUE(IsWorkingDayOffset(TimeSpan(5, 0, 0, 0)));
}

TEST_F(WorkingDays, TemplateDayZeroIsAMonday)
{
    EXPECT_TRUE(IsWorkingDayOffset(TimeSpan()));
    EXPECT_FALSE(IsWorkingDayOffset(TimeSpan(5, 0, 0, 0)));
    // The last second of day 6 still belongs to Sunday; day 7 starts the next week.
    EXPECT_FALSE(IsWorkingDayOffset(TimeSpan(6, 23, 59, 59)));
    EXPECT_TRUE(IsWorkingDayOffset(TimeSpan(7, 0, 0, 0)));
}

TEST_F(WorkingDays, SpecialDaysOnlyCountInsideTheOpenPlan)
{
    Time holiday = WeekDay(2);
    // The period ends before 4 June and the holiday is the 5th, so the date is in the list but
    // gets no flag.
    OpenPlan({Date(2024, 6, 1), Date(2024, 6, 4)}, {holiday});
    // Outside the covered period nothing is special.
    EXPECT_TRUE(IsWorkingDay(holiday));
    OpenPlan({Date(2024, 6, 1), Date(2024, 7, 1)}, {holiday});
    EXPECT_FALSE(IsWorkingDay(holiday));
}

TEST(ClockTime, SecondsAreDropped)
{
    std::ostringstream out;
    // The function returns the stream, which allows the separator to be chained on. 7:05:59 is cut
    // to 07:05 and not rounded up.
    WriteClockTime(out, Time(10, 7 * 3600 + 5 * 60 + 59)) << '|';
    WriteClockTime(out, Time(10, 23 * 3600 + 59 * 60));
    EXPECT_EQ(out.str(), "07:05|23:59");
}

// No locale is set here: the names must come out in English under whichever one is the default.
TEST(DateTexts, WeekdayNameIsAlwaysEnglish)
{
    const char* names[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    for (int day = 0; day < 7; ++day)
        EXPECT_STREQ(WeekdayName(WeekDay(day)), names[day]);
}

// Date texts follow the program's default locale, which is the user's unless changed.
class LocaleTexts : public ::testing::Test
{
protected:
    // The default locale is process-wide and would otherwise carry over into later tests.
    void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_F(LocaleTexts, EnglishNames)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    char buffer[64];
    EXPECT_STREQ(FormatWeekday(WeekDay(5), buffer, sizeof buffer), "Saturday");
    EXPECT_STREQ(FormatMonthName(WeekDay(5), buffer, sizeof buffer), "June");
    // The day is padded to two digits here, while the short date below follows the locale's own
    // pattern.
    EXPECT_STREQ(FormatMonthDay(Date(2024, 6, 3), buffer, sizeof buffer), "Jun 03");
    EXPECT_STREQ(FormatShortDate(Date(2024, 6, 3), buffer, sizeof buffer), "6/3/24");
    std::ostringstream out;
    WriteShortDate(out, Date(2024, 12, 24));
    EXPECT_EQ(out.str(), "12/24/24");
}

// French and Russian write these names in lower case, and the formatter raises the first letter.
TEST_F(LocaleTexts, LowerCaseNamesGetOneCapital)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    char buffer[64];
    EXPECT_STREQ(FormatWeekday(WeekDay(5), buffer, sizeof buffer), "Samedi");
    EXPECT_STREQ(FormatMonthName(Date(2024, 2, 1), buffer, sizeof buffer), "Février");
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    // A two-byte first character, upper-cased as a whole; the rest keeps its case.
    EXPECT_STREQ(FormatWeekday(WeekDay(5), buffer, sizeof buffer), "Суббота");
    FormatShortDate(Date(2024, 6, 3), buffer, sizeof buffer);
    // The expected text is taken from Qt, so the test does not depend on the exact Russian date
    // pattern.
    EXPECT_STREQ(buffer, QLocale().toString(QDate(2024, 6, 3), QLocale::ShortFormat).toUtf8().constData());
}

TEST_F(LocaleTexts, ShortBuffersCutBetweenCharacters)
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    char buffer[6];
    // Filling the buffer first makes a missing terminator show up in the comparison.
    std::memset(buffer, 'x', sizeof buffer);
    // Five bytes hold two characters of two bytes each, never half of the third.
    EXPECT_STREQ(FormatWeekday(WeekDay(5), buffer, sizeof buffer), "Су");
    // One byte has room for the terminator alone, so the text is empty.
    char one[1] = {'x'};
    EXPECT_STREQ(FormatWeekday(WeekDay(5), one, 1), "");
    // A null buffer is handed back as null whatever size is claimed for it.
    EXPECT_EQ(FormatWeekday(WeekDay(5), nullptr, 10), nullptr);
}
