/*
 * Checks the conversions between the program's times and what the database takes: date literals,
 * timestamps and spans. Literals keep the date alone, while timestamps keep the time down to the
 * second. Spans travel as timestamps counted from 1 January 1990.
 */
#include "db/framework/TimestampConversion.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{

Time At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    Time t;
    t.Set(y, mo, d, h, mi, s);
    return t;
}

std::string Literal(const Time& t)
{
    std::ostringstream out;
    FormatSqlDate(out, t);
    return out.str();
}

TEST(TimestampConversionTest, DateLiteralsDropTheTimeOfDay)
{
    const struct {
        Time t;
        const char* literal;
    } cases[] = {
        {At(2006, 3, 5, 14, 30), "#3/5/2006#"},
        {At(2007, 1, 1), "#1/1/2007#"},
        {At(2006, 12, 31, 23, 59), "#12/31/2006#"},
        {At(2100, 1, 1), "#1/1/2100#"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Literal(c.t), c.literal);
}

TEST(TimestampConversionTest, TimesAndSpansRoundTrip)
{
    Time t = At(2006, 3, 1, 7, 5, 59);
    TIMESTAMP_STRUCT ts = TimeToTimestamp(t);
    EXPECT_EQ(ts.year, 2006);
    EXPECT_EQ(ts.month, 3);
    EXPECT_EQ(ts.day, 1);
    EXPECT_EQ(ts.hour, 7);
    EXPECT_EQ(ts.minute, 5);
    EXPECT_EQ(ts.second, 59);
    EXPECT_EQ(ts.fraction, 0u);
    EXPECT_EQ(TimestampToTime(ts), t);

    // A zero span is 1 January 1990 at 0:00, so 8 days and 6 hours give 9 January at 6:00, and
    // minus one day gives 31 December 1989. 7 * 52 = 364 days reach 31 December, the 365th day of
    // 1990.
    const struct {
        TimeSpan span;
        int y, mo, d, h;
    } spans[] = {
        {TimeSpan(0, 0, 0, 0), 1990, 1, 1, 0},
        {TimeSpan(8, 6, 0, 0), 1990, 1, 9, 6},
        {TimeSpan(-1, 0, 0, 0), 1989, 12, 31, 0},
        {TimeSpan(7 * 52, 0, 0, 0), 1990, 12, 31, 0},
    };
    for (const auto& c : spans) {
        TIMESTAMP_STRUCT s = TimeSpanToTimestamp(c.span);
        EXPECT_EQ(s.year, c.y);
        EXPECT_EQ(s.month, c.mo);
        EXPECT_EQ(s.day, c.d);
        EXPECT_EQ(s.hour, c.h);
        EXPECT_EQ(TimestampToTimeSpan(s).Seconds(), c.span.Seconds());
    }
}

TEST(TimestampConversionTest, AnUnsetTimeIsAZeroTimestamp)
{
    TIMESTAMP_STRUCT zero = TimeToTimestamp(Time());
    EXPECT_EQ(zero.year, 0);
    EXPECT_EQ(zero.day, 0);
    // The way back must give an unset time again, not a date in year 0.
    EXPECT_FALSE(TimestampToTime(zero).IsSet());
}

} // namespace
