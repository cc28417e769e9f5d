/*
 * Drives a SpecialDayManager through its storage interface and through the event that announces an
 * opened plan, with an in-memory table in place of the stored one. A plan opening goes from the
 * period source, by way of the published event, to the manager, which loads the dates and flags
 * the days of the period. The tests then ask about single days and compare the load count and the
 * log. The period source is shared beyond the fixture, so the fixture's destructor resets it.
 */
#include "core/time/SpecialDayManager.h"
#include "core/events/EventBus.h"
#include "core/events/OpenPlanEvent.h"
#include "core/plan/OpenPlanPeriod.h"
#include "core/time/SpecialDateStorage.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
Time Date(int year, int month, int day)
{
    Time t;
    return t.SetDate(year, month, day);
}

// Table SpecialDate in memory, with a log of what was asked of it.
class MemoryStorage : public SpecialDateStorage
{
public:
    void LoadAll(std::vector<Time>& dates) override
    {
        ++loads;
        // Rows are appended, so whatever the caller's vector already holds stays in front.
        dates.insert(dates.end(), rows.begin(), rows.end());
    }
    void Delete(const Time& date) override
    {
        log += "-" + std::to_string(date.DayNumber());
        // Equal rows go together: one call removes a date stored twice.
        std::erase(rows, date);
    }
    void Insert(const Time& date) override
    {
        log += "+" + std::to_string(date.DayNumber());
        rows.push_back(date);
    }

    std::vector<Time> rows;
    int loads = 0;
    std::string log;
};

// A manager of its own, so that every test starts before the first plan is opened.
class SpecialDays : public ::testing::Test
{
protected:
    SpecialDays() { manager.SetStorage(&storage); }
    ~SpecialDays() override { SetOpenPlanPeriodSource(nullptr); }

    void OpenPlan(Range<Time> period)
    {
        // The source has to be in place before the event is published. The lambda holds the period
        // by value because it is called after the parameter may be gone.
        SetOpenPlanPeriodSource([period](Range<Time>& out) {
            out = period;
            return true;
        });
        PublishEvent(new OpenPlanEvent);
    }

    // Day<Time> cuts the time of day, so an afternoon finds the flag of its date.
    bool Special(const Time& t) const { return manager.IsSpecialDay(Day<Time>(t)) != 0; }

    MemoryStorage storage;
    SpecialDayManager manager;
    // The end is exclusive: 31 May is the last day covered.
    const Range<Time> may{Date(2024, 5, 1), Date(2024, 6, 1)};
};
} // namespace

TEST_F(SpecialDays, NothingIsSpecialBeforeAPlanIsOpened)
{
    storage.rows = {Date(2024, 5, 1)};
    EXPECT_FALSE(Special(Date(2024, 5, 1)));
    EXPECT_FALSE(Special(Time::Now()));
    // Asking about a day does not trigger a load; the first opening does.
    EXPECT_EQ(storage.loads, 0);
}

TEST_F(SpecialDays, OpeningAPlanFlagsItsDaysOnly)
{
    // Holds both edges of the period, the excluded 1 June and a repeated date, which must do no
    // harm.
    storage.rows = {Date(2024, 5, 1), Date(2024, 5, 31), Date(2024, 6, 1), Date(2024, 5, 31)};
    OpenPlan(may);
    EXPECT_EQ(storage.loads, 1);
    EXPECT_TRUE(Special(Date(2024, 5, 1)));
    EXPECT_TRUE(Special(Date(2024, 5, 31).Plus(TimeSpan(0, 15, 0, 0))));
    EXPECT_FALSE(Special(Date(2024, 5, 2)));
    EXPECT_FALSE(Special(Date(2024, 6, 1)));
    EXPECT_FALSE(Special(Date(2024, 4, 30)));
}

TEST_F(SpecialDays, ASecondPlanRebuildsWithoutLoadingAgain)
{
    storage.rows = {Date(2024, 5, 10), Date(2024, 6, 10)};
    OpenPlan(may);
    // The date list is kept from the first opening while the flags are built anew, so 10 May loses
    // its flag and 10 June gains one.
    OpenPlan({Date(2024, 6, 1), Date(2024, 7, 1)});
    EXPECT_EQ(storage.loads, 1);
    EXPECT_FALSE(Special(Date(2024, 5, 10)));
    EXPECT_TRUE(Special(Date(2024, 6, 10)));
}

// An empty list counts as not loaded yet, so two openings and one GetSpecialDates make three
// loads.
TEST_F(SpecialDays, AnEmptyTableIsAskedAtEveryOpening)
{
    OpenPlan(may);
    OpenPlan(may);
    EXPECT_EQ(storage.loads, 2);
    EXPECT_TRUE(manager.GetSpecialDates().empty());
    EXPECT_EQ(storage.loads, 3);
}

TEST_F(SpecialDays, SettingDatesReplacesTheStoredRowsAndRebuilds)
{
    storage.rows = {Date(2024, 5, 1), Date(2024, 5, 2)};
    OpenPlan(may);
    manager.SetSpecialDates({Date(2024, 5, 20)});
    // The old rows are deleted first and the new one inserted afterwards; the log fixes that
    // order.
    EXPECT_EQ(storage.log, "-" + std::to_string(Date(2024, 5, 1).DayNumber()) + "-" +
                               std::to_string(Date(2024, 5, 2).DayNumber()) + "+" +
                               std::to_string(Date(2024, 5, 20).DayNumber()));
    EXPECT_EQ(storage.rows, std::vector<Time>{Date(2024, 5, 20)});
    EXPECT_FALSE(Special(Date(2024, 5, 1)));
    EXPECT_TRUE(Special(Date(2024, 5, 20)));

    manager.SetSpecialDates({});
    EXPECT_TRUE(storage.rows.empty());
    EXPECT_FALSE(Special(Date(2024, 5, 20)));
    // The list is empty again, so the next opening must ask the storage once more. Comparing with
    // the count so far leaves earlier loads out of it.
    int loads = storage.loads;
    OpenPlan(may);
    EXPECT_EQ(storage.loads, loads + 1);
}

TEST_F(SpecialDays, SettingTheCurrentListItself)
{
    storage.rows = {Date(2024, 5, 3)};
    OpenPlan(may);
    // Should the getter hand out the manager's own list, argument and target are one object, and
    // emptying the target first would lose 3 May.
    manager.SetSpecialDates(manager.GetSpecialDates());
    EXPECT_EQ(storage.rows, std::vector<Time>{Date(2024, 5, 3)});
    EXPECT_TRUE(Special(Date(2024, 5, 3)));
}

TEST_F(SpecialDays, CleanupForgetsDatesAndFlags)
{
    storage.rows = {Date(2024, 5, 3)};
    OpenPlan(may);
    manager.Cleanup();
    EXPECT_FALSE(Special(Date(2024, 5, 3)));
    // Cleanup leaves the stored row alone, so the date can still be had after it.
    EXPECT_EQ(manager.GetSpecialDates().size(), 1u);
}

TEST_F(SpecialDays, NoOpenPlanLeavesTheFlags)
{
    storage.rows = {Date(2024, 5, 3)};
    OpenPlan(may);
    SetOpenPlanPeriodSource(nullptr);
    // With no source there is no new period, and the manager keeps both the flags and the period
    // of the last opening.
    PublishEvent(new OpenPlanEvent);
    EXPECT_TRUE(Special(Date(2024, 5, 3)));
    EXPECT_EQ(manager.GetPeriod(), may);
}

TEST_F(SpecialDays, AnInvertedPeriodFlagsNothing)
{
    storage.rows = {Date(2024, 5, 3)};
    // From lies after To here, so a day count taken from the two would be negative.
    OpenPlan({Date(2024, 6, 1), Date(2024, 5, 1)});
    EXPECT_FALSE(Special(Date(2024, 5, 3)));
}
