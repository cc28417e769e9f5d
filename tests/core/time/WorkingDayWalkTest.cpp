/*
 * Checks the walk over working days within a fixed window: stepping, laying out a number of days,
 * counting, and the limits for relative constraints. The fixture sets up a closure that joins two
 * weekends, so a step from Friday 7 June has to land on Monday 24 June. Two windows are used, one
 * past the closure and one ending inside it, to show what happens when the days run out. Range
 * ends are exclusive throughout, so an end of 8 June means that the 7th is the last day.
 */
#include "core/time/WorkingDayWalk.h"
#include "../Closure.h"
#include "../ModelFixture.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using model_fixture::Date;

namespace
{
using D = Day<Time>;
using Days = Range<D>;
using Walk = WorkingDayWalk<D>;

D June(int day)
{
    return D(Date(2024, 6, day));
}
Days JuneDays(int from, int to)
{
    return Days(June(from), June(to));
}
// Wraps the day so that the tables can hold found days and std::nullopt in one type.
std::optional<D> On(int day)
{
    return June(day);
}

// June 2024 (Monday the 3rd) with a closure: the weekdays of 10 to 21 June are special days, so
// that 8 to 23 June, sixteen days in a row, are off.
class WorkingDayWalkTest : public ::testing::Test
{
protected:
    ScopedUserFolders folders;
    ScopedClosure closure{Range<Time>(Date(2024, 6, 1), Date(2024, 7, 1)), Date(2024, 6, 10),
                          Date(2024, 6, 22)};
    // The end is exclusive, so 31 stands for the day after 30 June. The second argument 0 skips
    // days off; with 1 every day counts.
    Walk june{JuneDays(1, 31), 0};
    // A window that ends inside the closure.
    Walk shortWindow{JuneDays(1, 15), 0};
};
} // namespace

// Next and Previous accept the given day if it is worked, while Step moves on by the given number
// of working days: five on from Monday the 3rd passes 4, 5, 6 and 7 and arrives at 24. The End
// variants look at the day before the given end. An end of 9 June has the 8th as its last day,
// which is off, so it moves to 25, just past the 24th. When the window has no such day, the result
// is empty.
TEST_F(WorkingDayWalkTest, StepsOverTheWholeClosureAndStopsAtTheWindow)
{
    const struct {
        const char* name;
        std::optional<D> found;
        std::optional<D> expected;
    } cases[] = {
        {"next from a working day", june.Next(June(7)), On(7)},
        {"next across the closure", june.Next(June(8)), On(24)},
        {"previous across it", june.Previous(June(23)), On(7)},
        {"one on from Friday", june.Step(June(7), 1), On(24)},
        {"one back from the Monday after", june.Step(June(24), -1), On(7)},
        {"five on from Monday", june.Step(June(3), 5), On(24)},
        {"none on at all", june.Step(June(7), 0), On(7)},
        {"end moved later", june.NextEnd(June(9)), On(25)},
        {"end moved earlier", june.PreviousEnd(June(24)), On(8)},
        {"first of the window", june.First(), On(3)},
        {"end of the window's last", june.LastEnd(), On(29)},
        {"the window holds nothing after the 7th", shortWindow.Next(June(8)), std::nullopt},
        {"nor a day on", shortWindow.Step(June(6), 2), std::nullopt},
        {"an end later", shortWindow.NextEnd(June(9)), std::nullopt},
        {"its last end", shortWindow.LastEnd(), On(8)},
        {"before the window", Walk(JuneDays(3, 31), 0).Previous(June(2)), std::nullopt},
        {"a start before the window", Walk(JuneDays(5, 31), 0).Next(June(3)), On(5)},
        {"every day counts", Walk(JuneDays(1, 31), 1).Next(June(8)), On(8)},
        {"an empty window", Walk(JuneDays(5, 5), 1).Previous(June(5)), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.found, c.expected);
    }
}

// Forward from the 5th takes 5, 6, 7, 24 and 25 and so ends at 26; Backward from 26 takes the same
// days. Around puts its first count before the pivot and its second from the pivot on: for the
// 12th these are 6, 7 and 24, 25, 26. Zero days give an empty range at the given day, even on a
// day off. If the window cannot hold the full number, there is no range at all.
TEST_F(WorkingDayWalkTest, LaysOutAndCountsTheDaysOfAnActivity)
{
    const struct {
        const char* name;
        std::optional<Days> found;
        std::optional<Days> expected;
    } cases[] = {
        {"five on from Wednesday", june.Forward(June(5), 5), JuneDays(5, 26)},
        {"from a day off", june.Forward(June(8), 2), JuneDays(24, 26)},
        {"five back to Tuesday's end", june.Backward(June(26), 5), JuneDays(5, 26)},
        {"around a pivot in the closure", june.Around(June(12), 2, 3), JuneDays(6, 27)},
        {"none laid", june.Forward(June(8), 0), JuneDays(8, 8)},
        {"past the window's end", shortWindow.Forward(June(5), 5), std::nullopt},
        {"past its start", shortWindow.Backward(June(4), 3), std::nullopt},
        {"around, running out", shortWindow.Around(June(7), 0, 2), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.found, c.expected);
    }
    EXPECT_EQ(june.Count(JuneDays(3, 31)), 10);
    // The range is clipped to the window, which leaves 3 to 7 June.
    EXPECT_EQ(shortWindow.Count(JuneDays(3, 31)), 5);
    EXPECT_EQ(CountWorkingDays(JuneDays(8, 24)), 0);
    EXPECT_EQ(CountWorkingDays(JuneDays(8, 24), 1), 16);
    EXPECT_EQ(june.DaysFrom(June(6), 3), (std::vector<D>{June(6), June(7), June(24)}));
    // Unlike Forward, DaysFrom returns the days it could find when the window ends early.
    EXPECT_EQ(shortWindow.DaysFrom(June(6), 3), (std::vector<D>{June(6), June(7)}));
    EXPECT_EQ(Walk(JuneDays(6, 25), 0).CountingDays(), (std::vector<D>{June(6), June(7), June(24)}));
}

// The days a relative constraint allows are counted over the closure and end at the window.
TEST_F(WorkingDayWalkTest, ConstraintDaysCountWorkingDaysOnly)
{
    EXPECT_EQ(june.StartAfter(June(8), 0), June(24));
    EXPECT_EQ(june.StartAfter(June(8), 1), June(25));
    EXPECT_EQ(june.StartAfter(June(25), -2), June(7));
    EXPECT_EQ(june.EndBefore(June(24), 0), June(8));
    EXPECT_EQ(june.EndBefore(June(24), 1), June(7));
    EXPECT_EQ(june.EndBefore(June(6), -3), June(25));
    // Running out gives the edge of the window here, its end for StartAfter and its start for
    // EndBefore, where Step would give no day.
    EXPECT_EQ(shortWindow.StartAfter(June(8), 0), June(15));
    EXPECT_EQ(shortWindow.EndBefore(June(4), 5), June(1));
}

// A template walks its weekdays from day 0, a Monday; with only Monday worked it still ends.
TEST_F(WorkingDayWalkTest, TemplatesWalkTheirOwnWeeks)
{
    // Bits 1 to 6 are set, which makes Tuesday to Sunday free and leaves Monday worked.
    GetOptions().SetWeekProfile(126);
    using T = Day<TimeSpan>;
    auto day = [](int d) { return T(TimeSpan(d, 0, 0, 0)); };
    const WorkingDayWalk<T> weeks(Range<T>(day(0), day(28)), 0);
    EXPECT_EQ(weeks.Next(day(1)), day(7));
    EXPECT_EQ(weeks.Step(day(0), 3), day(21));
    // The next Monday would be day 28, which the exclusive end shuts out; the window holds days 0,
    // 7, 14 and 21.
    EXPECT_EQ(weeks.Next(day(22)), std::nullopt);
    EXPECT_EQ(weeks.Count(weeks.GetWindow()), 4);
    // One Monday before day 9 is 7, two from there on are 14 and 21, so the end is 22.
    EXPECT_EQ(weeks.Around(day(9), 1, 2), Range<T>(day(7), day(22)));
}
