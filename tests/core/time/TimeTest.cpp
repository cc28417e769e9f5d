/*
 * Checks the time types and the calendar arithmetic under them: points in time held as a day
 * number and a second of the day, spans, half-open ranges, and the conversion between day numbers
 * and dates. Most tests run a table of edge cases through several operations that must agree with
 * one another. The calendar tests go through long runs of day numbers and use Qt's QDate as an
 * independent reference. Day 1 is 1 January 1980, and weekdays count from Monday as 0.
 */
#include "core/time/Time.h"
#include "core/time/Calendar.h"
#include "core/time/Day.h"
#include "core/time/Range.h"
#include "core/time/TimeSpan.h"

#include <QDate>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace
{
Time At(int day, int hour, int minute = 0, int second = 0)
{
    return Time(day, hour * 3600 + minute * 60 + second);
}

Time Date(int year, int month, int day)
{
    Time t;
    return t.SetDate(year, month, day);
}

int LastDayOf(int year)
{
    return DayNumberFromDate(31, 12, year);
}

// Day 1 is the base date itself, hence the minus one; day 0 becomes 31 December 1979.
QDate QDateOf(int dayNumber)
{
    return QDate(1980, 1, 1).addDays(dayNumber - 1);
}
} // namespace

// The second must end up between 0 and 86399, with the day taking the carry or the borrow. Day 10
// at 0:00 less 86401 seconds goes back one day to day 9, then one second more to day 8 at
// 23:59:59. The last case spans 3,786,912,000 seconds, more than a signed 32-bit count can hold.
TEST(TimeArithmetic, AddAndSubtractKeepTheSecondWithinTheDay)
{
    struct Case {
        Time start;
        long long seconds;
        Time expected;
    } cases[] = {
        {At(5, 23, 59, 59), 1, At(6, 0)},
        {At(5, 0), -1, At(4, 23, 59, 59)},
        {At(10, 0), -86401, At(8, 23, 59, 59)},
        {At(10, 12), 3 * 86400, At(13, 12)},
        {At(10, 12), -3 * 86400 - 12 * 3600, At(7, 0)},
        {At(1, 0), -86400, At(0, 0)},
        {At(1, 0), -2 * 86400 - 1, At(-2, 23, 59, 59)},
        // Longer than 68 years: still exact.
        {Date(1980, 1, 1), 43830LL * 86400, Date(2100, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Time added = c.start;
        added.Add(TimeSpan::InitSeconds(c.seconds));
        EXPECT_EQ(added, c.expected);
        Time subtracted = c.start;
        // Subtracting the negated span has to land on the same time as adding the span, so each
        // row tests both directions and both signs.
        subtracted.Subtract(TimeSpan::InitSeconds(-c.seconds));
        EXPECT_EQ(subtracted, c.expected);
        EXPECT_EQ(c.start.Plus(TimeSpan::InitSeconds(c.seconds)), c.expected);
        EXPECT_EQ(c.start.Minus(TimeSpan::InitSeconds(-c.seconds)), c.expected);
        // The difference is signed, first argument minus second.
        EXPECT_EQ(Time::Difference(c.expected, c.start).Seconds(), c.seconds);
    }
}

TEST(TimeArithmetic, SetStoresHour24UntilTheFirstArithmetic)
{
    Time t;
    t.Set(2000, 3, 1, 24, 0, 0);
    EXPECT_EQ(t.DayNumber(), 7366);
    EXPECT_EQ(t.SecondOfDay(), 86400);
    // Even an empty span normalises the time: second 86400 of day 7366 becomes second 0 of day
    // 7367.
    t.Add(TimeSpan());
    EXPECT_EQ(t, At(7367, 0));
}

// The stepping methods differ in what they return and in whether the time of day survives, so each
// one is checked for its result and for the object it leaves behind.
TEST(TimeArithmetic, DaySteps)
{
    Time t = At(100, 14, 30);
    EXPECT_EQ(Day<Time>(t).AsTime(), At(100, 0));
    EXPECT_EQ(Time().SetToDateOf(t), At(100, 0));

    Time next = t;
    // Returns the old time with its clock, but moves the object to midnight of the next day.
    EXPECT_EQ(next.NextDayPostfix(), t);
    EXPECT_EQ(next, At(101, 0));

    Time prev = t;
    EXPECT_EQ(prev.PrevDayPostfix(), t);
    EXPECT_EQ(prev, At(99, 0));

    Time back = t;
    // The other way round from the two steps above: the result is cut to midnight, while the
    // object keeps 14:30 on the day before.
    EXPECT_EQ(back.PostDecrementDay().AsTime(), At(100, 0));
    EXPECT_EQ(back, At(99, 14, 30));

    Time days = t;
    // These change the object, so the steps add up: 100 + 3 = 103, then 98, then 99.
    EXPECT_EQ(days.AddDays(3), At(103, 14, 30));
    EXPECT_EQ(days.SubtractDays(5), At(98, 14, 30));
    EXPECT_EQ(days.AddOneDay(), At(99, 14, 30));

    // The range runs for a day from the given clock time, not from midnight to midnight.
    EXPECT_EQ(t.DayRange(), Range<Time>(t, At(101, 14, 30)));
}

TEST(TimeArithmetic, MinutesAndClock)
{
    Time t = At(3, 7, 5, 59);
    EXPECT_EQ(t.GetHour(), 7);
    EXPECT_EQ(t.GetMinute(), 5);
    EXPECT_EQ(t.GetSecond(), 59);
    // The 59 seconds are dropped: 4320 + 420 + 5 = 4745 minutes, and the way back gives 7:05:00.
    EXPECT_EQ(t.ToMinutes(), 3 * 1440 + 7 * 60 + 5);
    EXPECT_EQ(Time::FromMinutes(t.ToMinutes()), At(3, 7, 5));
}

// A stored day far outside the calendar, such as a decision point seven digits of days before
// its activity, gives a coordinate at the limit instead of overflowing, with room for the offsets
// the drawing adds.
TEST(TimeArithmetic, MinutesStopAtTheCoordinateLimit)
{
    const int limit = static_cast<int>(MinuteCoordinateLimit);
    const struct {
        const char* name;
        int minutes;
        int expected;
    } cases[] = {
        {"the largest day", Time(std::numeric_limits<int>::max(), 86399).ToMinutes(), limit},
        {"the smallest day", Time(std::numeric_limits<int>::min(), 0).ToMinutes(), -limit},
        {"seven digits of days back", Time(44000, 0).AddDays(-9999999).ToMinutes(), -limit},
        {"a span of seven digits of days", TimeSpan(9999999, 0, 0, 0).GetMinutes(), limit},
        {"and back", TimeSpan(-9999999, 0, 0, 0).GetMinutes(), -limit},
        {"the open end", Time(55152, 0).ToMinutes(), 55152 * 1440},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.minutes, c.expected);
    }
    // The limit must leave room for 366 further days of minutes. The sum is made in 64 bits so
    // that the check cannot overflow itself.
    EXPECT_LT(std::int64_t{limit} + 366 * 1440, std::numeric_limits<int>::max());
}

// An early hour on a later day is still later; the second matters when the days are equal.
TEST(TimeCompare, DayDecidesBeforeSecond)
{
    EXPECT_LT(At(5, 23), At(6, 1));
    EXPECT_GT(At(6, 1), At(5, 23));
    EXPECT_LT(At(5, 1), At(5, 2));
    EXPECT_NE(At(5, 1), At(5, 1, 0, 1));
    EXPECT_TRUE(TimeEqual(At(5, 1), At(5, 1)));
}

// A default Time is not set, whereas the earliest time is a real one, day 1 at midnight. EndOfTime
// both fills its argument and returns the value.
TEST(TimeCompare, NotSetAndMarkers)
{
    EXPECT_FALSE(Time().IsSet());
    EXPECT_TRUE(Time().SetEarliest().IsSet());
    EXPECT_EQ(Time().SetEarliest(), At(1, 0));
    Time end;
    EXPECT_EQ(EndOfTime(end), Date(2100, 1, 1));
    EXPECT_EQ(end.SecondOfDay(), 0);
    Time now = Time::Now();
    EXPECT_GT(now.Year(), 2020);
    EXPECT_LT(now.SecondOfDay(), 86400);
}

// Cutting drops the fraction on either side of zero instead of rounding down. Minus one and a half
// days, -129600 seconds, gives day -1 and not -2, and -59 seconds are 0 minutes.
TEST(TimeSpanValues, WholeDaysTruncateTowardZero)
{
    struct Case {
        long long seconds;
        int days;
        int minutes;
        long long dayCut;
    } cases[] = {
        {-1, 0, 0, 0},       {-86400 - 43200, -1, -2160, -86400},
        {86399, 0, 1439, 0}, {86400 + 59, 1, 1440, 86400},
        {-59, 0, 0, 0},      {-60, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        TimeSpan s = TimeSpan::InitSeconds(c.seconds);
        EXPECT_EQ(s.Days(), c.days);
        EXPECT_EQ(s.GetMinutes(), c.minutes);
        // Day<TimeSpan> cuts in the same direction, so -129600 seconds become -86400.
        EXPECT_EQ(Day<TimeSpan>(s).AsTimeSpan().Seconds(), c.dayCut);
    }
    EXPECT_EQ(TimeSpan(1, 2, 3, 4).Seconds(), 86400 + 7200 + 180 + 4);
    EXPECT_TRUE(TimeSpan().IsValid());
}

TEST(TimeSpanValues, DayStepsAndArithmetic)
{
    TimeSpan s(2, 5, 0, 0);
    TimeSpan up = s;
    // A span's day step returns the old value and leaves whole days: 2 days 5 hours go up to 3
    // days and down to 1 day, without the hours.
    EXPECT_EQ(up.PostIncrementDay(), s);
    EXPECT_EQ(up, TimeSpan(3, 0, 0, 0));
    TimeSpan down = s;
    EXPECT_EQ(down.PostDecrementDay(), s);
    EXPECT_EQ(down, TimeSpan(1, 0, 0, 0));

    EXPECT_EQ(SubtractDays(TimeSpan(5, 12, 0, 0), 2).AsTimeSpan(), TimeSpan(3, 0, 0, 0));
    // The gap is 2 days 23 hours, which counts as 2 whole days.
    EXPECT_EQ(DaysBetweenSpans(TimeSpan(5, 12, 0, 0), TimeSpan(2, 13, 0, 0)), 2);

    TimeSpan sum = TimeSpan(1, 0, 0, 0);
    sum += TimeSpan(0, 1, 0, 0);
    EXPECT_EQ(sum, TimeSpan(1, 1, 0, 0));
    // Subtract changes the sum itself, which is why the next line starts from 23 hours and reaches
    // zero after adding one hour and taking away a day.
    EXPECT_EQ(sum.Subtract(TimeSpan(0, 2, 0, 0)), TimeSpan(0, 23, 0, 0));
    EXPECT_EQ(sum.Plus(TimeSpan(0, 1, 0, 0)) - TimeSpan(1, 0, 0, 0), TimeSpan());
    EXPECT_TRUE(TimeSpan(0, 1, 0, 0).IsNotAfter(TimeSpan(0, 1, 0, 0)));
    EXPECT_FALSE(TimeSpan(0, 1, 0, 1).IsNotAfter(TimeSpan(0, 1, 0, 0)));
    EXPECT_TRUE(TimeSpanEqual(TimeSpan(0, 0, 1, 0), TimeSpan::InitSeconds(60)));
}

// Ranges that merely touch do not overlap, while one shared minute is enough. The empty range at
// 10:00 lies within 8:00 to 16:00, and comparing the ends alone would call that an overlap, so
// emptiness has to count as well. Each pair is tried both ways because the relation is symmetric.
TEST(Ranges, OverlapNeedsMoreThanABoundary)
{
    struct Case {
        Range<Time> a, b;
        bool overlaps;
    } cases[] = {
        {{At(1, 8), At(1, 12)}, {At(1, 12), At(1, 16)}, false},
        {{At(1, 8), At(1, 12, 1)}, {At(1, 12), At(1, 16)}, true},
        {{At(1, 8), At(1, 16)}, {At(1, 10), At(1, 11)}, true},
        {{At(1, 10), At(1, 10)}, {At(1, 8), At(1, 16)}, false},
        {{At(1, 8), At(1, 9)}, {At(2, 8), At(2, 9)}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps);
        EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps);
        EXPECT_EQ(c.a.Intersects(c.b), c.overlaps);
    }
    Range<TimeSpan> s(TimeSpan(0, 8, 0, 0), TimeSpan(0, 12, 0, 0));
    EXPECT_FALSE(s.Overlaps({TimeSpan(0, 12, 0, 0), TimeSpan(0, 13, 0, 0)}));
    EXPECT_TRUE(s.Overlaps({TimeSpan(0, 11, 0, 0), TimeSpan(0, 13, 0, 0)}));
}

// A point equal to the end is outside, so adjacent ranges never both hold it. A range, however,
// may share its end with the one around it, and so encloses itself.
TEST(Ranges, PointsAreHalfOpenAndEnclosureIsClosed)
{
    Range<Time> r(At(1, 8), At(1, 12));
    EXPECT_TRUE(r.ContainsTime(At(1, 8)));
    EXPECT_TRUE(r.Covers(At(1, 11, 59, 59)));
    EXPECT_FALSE(r.ContainsTime(At(1, 12)));
    EXPECT_FALSE(r.ContainsTime(At(1, 7, 59, 59)));
    EXPECT_TRUE(r.Encloses(r));
    EXPECT_TRUE(r.EnclosesRange({At(1, 9), At(1, 12)}));
    EXPECT_FALSE(r.Encloses({At(1, 9), At(1, 12, 0, 1)}));
    Range<TimeSpan> s(TimeSpan(0, 8, 0, 0), TimeSpan(0, 12, 0, 0));
    EXPECT_TRUE(s.HoldsTime(TimeSpan(0, 8, 0, 0)));
    EXPECT_FALSE(s.HoldsTime(TimeSpan(0, 12, 0, 0)));
}

TEST(Ranges, IntersectLengthAndValidity)
{
    Range<Time> a(At(1, 8), At(3, 8));
    Range<Time> b(At(2, 0), At(5, 0));
    // Takes the later start and the earlier end.
    EXPECT_EQ(Range<Time>::Intersect(a, b), Range<Time>(At(2, 0), At(3, 8)));
    // Ranges that lie apart give an inverted result, here from day 7 back to day 3, so a caller
    // has to compare the ends before using it.
    Range<Time> apart = Range<Time>::Intersect(a, Range<Time>(At(7, 0), At(8, 0)));
    EXPECT_LT(apart.To(), apart.From());

    // One day and 23 hours is length 1. The inverted range further down is -1 day 23 hours and
    // gives -1, again cut toward zero.
    EXPECT_EQ(Range<Time>(At(5, 12), At(7, 11)).Length(), 1);
    EXPECT_EQ(Range<Time>(At(5, 12), At(7, 12)).Length(), 2);
    EXPECT_EQ(Range<Time>(At(7, 12), At(5, 13)).Length(), -1);
    EXPECT_EQ(Range<Day<Time>>(Day<Time>(At(5, 0)), Day<Time>(At(9, 0))).Days(), 4);
    // The 5 hours are lost when the end becomes a Day, leaving 3 - (-2) = 5.
    EXPECT_EQ(Range<Day<TimeSpan>>(Day<TimeSpan>(TimeSpan(-2, 0, 0, 0)), Day<TimeSpan>(TimeSpan(3, 5, 0, 0)))
                  .Days(),
              5);
    // The whole calendar up to the open end, which a 32-bit count of seconds cannot hold.
    Time end;
    // This call also fills the end that the next two lines read. Both of those functions take the
    // first argument minus the second, hence the opposite signs.
    EXPECT_EQ(Range<Time>(Time().SetEarliest(), EndOfTime(end)).Length(), 43830);
    EXPECT_EQ(WholeDaysBetween(end, Time().SetEarliest()), 43830);
    EXPECT_EQ(DaysBetween(Time().SetEarliest(), end), -43830);

    // Valid means both ends set and not inverted. Empty is a separate question: day 3 to day 3 is
    // empty, and the zero range is empty yet not valid.
    EXPECT_TRUE(a.IsValid());
    EXPECT_FALSE(Range<Time>(At(1, 8), Time()).IsValid());
    EXPECT_FALSE(Range<Time>(At(3, 8), At(1, 8)).IsValid());
    EXPECT_TRUE(Range<Time>(At(3, 8), At(3, 8)).IsEmpty());
    EXPECT_TRUE(Range<Time>::Zero().IsEmpty());
    EXPECT_FALSE(Range<Time>::Zero().IsValid());

    Range<Time> written;
    written.FromRef() = At(1, 0);
    written.ToRef() = At(2, 0);
    EXPECT_EQ(written, Range<Time>::FromBounds(At(1, 0), At(2, 0)));
    // The 5 o'clock of both bounds disappears in Day, so the converted range runs from midnight to
    // midnight.
    EXPECT_EQ(Range<Time>::ConvertFrom(Range<Day<Time>>::FromDays(Day<Time>(At(1, 5)), Day<Time>(At(2, 5)))),
              written);
}

// Day 0 of a month means the last day of the month before, and month 13 means January of the next
// year; callers may use both without adjusting the date first. 2000 is a leap year and 2100 is
// not, so 1 March 2100 follows 28 February.
TEST(Calendar, KnownDayNumbers)
{
    EXPECT_EQ(DayNumberFromDate(1, 1, 1980), 1);
    EXPECT_EQ(DayNumberFromDate(0, 1, 1980), 0);
    EXPECT_EQ(DayNumberFromDate(1, 3, 2000), 7366);
    EXPECT_EQ(DayNumberFromDate(0, 3, 2000), DayNumberFromDate(29, 2, 2000));
    EXPECT_EQ(DayNumberFromDate(1, 3, 2100), DayNumberFromDate(28, 2, 2100) + 1);
    EXPECT_EQ(DayNumberFromDate(1, 13, 1999), DayNumberFromDate(1, 1, 2000));

    struct Case {
        int dayNumber, day, month, year;
    } cases[] = {{60, 29, 2, 1980}, {61, 1, 3, 1980}, {0, 31, 12, 1979}, {366, 31, 12, 1980}};
    for (const Case& c : cases) {
        int d, m, y;
        // The year is returned as well as written to y. Day 60 is 29 February 1980, since January
        // has 31 days.
        EXPECT_EQ(DateFromDayNumber(c.dayNumber, d, m, y), c.year);
        EXPECT_EQ(d, c.day);
        EXPECT_EQ(m, c.month);
    }
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_TRUE(IsLeapYear(1980));
    EXPECT_FALSE(IsLeapYear(1981));
    EXPECT_EQ(DayOfWeek(DayNumberFromDate(3, 1, 2000)), 0);
    EXPECT_EQ(DayOfWeek(1), 1);
    // Day -1 is Sunday 30 December 1979. The plain C++ remainder of a negative number is not
    // positive, so the weekday has to be brought back into 0 to 6.
    EXPECT_EQ(DayOfWeek(-1), 6);
}

TEST(Calendar, EveryDayTo2199MatchesTheGregorianCalendar)
{
    for (int n = 1; n <= LastDayOf(2199); ++n) {
        QDate expected = QDateOf(n);
        int d, m, y;
        DateFromDayNumber(n, d, m, y);
        // ASSERT stops at the first wrong day, which keeps one mistake from filling the output
        // with tens of thousands of failures.
        ASSERT_EQ(QDate(y, m, d), expected) << n;
        ASSERT_EQ(DayNumberFromDate(d, m, y), n);
    }
}

TEST(Calendar, DaysBefore1980CountBackward)
{
    // Not-set and moved-back times still name real dates and weekdays.
    for (int n = DayNumberFromDate(1, 3, 1900); n <= 0; ++n) {
        int d, m, y;
        DateFromDayNumber(n, d, m, y);
        ASSERT_EQ(QDate(y, m, d), QDateOf(n)) << n;
        // QDate numbers weekdays from 1 for Monday to 7 for Sunday, hence the minus one.
        ASSERT_EQ(DayOfWeek(n), QDateOf(n).dayOfWeek() - 1) << n;
    }
}

TEST(Calendar, WeekdaysDaysOfYearAndIsoWeeksTo2100)
{
    for (int n = 1; n <= LastDayOf(2100); ++n) {
        QDate date = QDateOf(n);
        ASSERT_EQ(DayOfWeek(n), date.dayOfWeek() - 1) << n;
        ASSERT_EQ(DayOfYear(n), date.dayOfYear()) << n;
        // QDate writes the year the ISO week belongs to, which near New Year can differ from the
        // year of the date.
        int weekYear = 0;
        ASSERT_EQ(WeekNumber(n), date.weekNumber(&weekYear)) << n;
        ASSERT_EQ(WeekYear(n), weekYear) << n;
        if (date.year() < 2100) {
            ASSERT_EQ(IsInLeapYear(n), QDate::isLeapYear(date.year())) << n;
        }
    }
}

// The week of a date belongs to the year that holds its Thursday. 31 December 1984 is a Monday and
// already lies in week 1 of 1985; 1 January 1999 is a Friday and still lies in week 53 of 1998.
TEST(Calendar, WeekNumberEdges)
{
    struct Case {
        int day, month, year, week;
    } cases[] = {{1, 1, 1980, 1}, {31, 12, 1984, 1}, {1, 1, 1999, 53}, {31, 12, 2099, 53}, {1, 1, 2100, 53}};
    for (const Case& c : cases)
        EXPECT_EQ(WeekNumber(DayNumberFromDate(c.day, c.month, c.year)), c.week);
    EXPECT_EQ(WeekNumber(0), 52);
    EXPECT_EQ(WeekNumber(-10), 52);
}

// Reads one leap day through the accessors, which have to agree: 29 February 2024 is a Thursday,
// weekday 3, and day 31 + 29 = 60 of the year.
TEST(Calendar, TimeReadsItsDate)
{
    Time t;
    t.Set(2024, 2, 29, 13, 45, 10);
    int d, m, y;
    EXPECT_EQ(t.GetDate(d, m, y), 2024);
    EXPECT_EQ(d, 29);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(t.Year(), 2024);
    EXPECT_EQ(t.Month(), 2);
    EXPECT_EQ(t.Day(), 29);
    EXPECT_EQ(t.Weekday(), 3);
    EXPECT_EQ(t.GetDayOfWeek(), 3);
    EXPECT_EQ(t.DayOfYear(), 60);
    EXPECT_EQ(t.GetWeekNumber(), 9);
    EXPECT_EQ(t.GetWeekYear(), 2024);
}
