/*
 * Stores and deletes special dates directly, then through SpecialDayManager with the database as
 * its storage. The manager is a shared object, so its test empties it and detaches the storage at
 * the end.
 */
#include "../DatabaseFixture.h"

#include "core/time/SpecialDayManager.h"
#include "db/catalogues/DatabaseSpecialDateStorage.h"
#include "db/catalogues/SpecialDateBroker.h"
#include "db/framework/TableHelpers.h"

#include <algorithm>
#include <vector>

namespace
{

Time Date(int y, int m, int d)
{
    Time t;
    t.SetDate(y, m, d);
    return t;
}

// Sorted so that the tests do not depend on the order in which the rows are read.
std::vector<Time> Stored()
{
    std::vector<Time> dates;
    LoadSpecialDates(dates);
    std::sort(dates.begin(), dates.end());
    return dates;
}

TEST_F(DatabaseTest, SpecialDatesAreStoredAndReloaded)
{
    EXPECT_TRUE(Stored().empty()) << "an empty table loads nothing";
    EXPECT_EQ(TableExists("SpecialDate"), 1);

    Time christmas = Date(2006, 12, 25), boxing = Date(2006, 12, 26), easter = Date(2007, 4, 9);
    StoreSpecialDates({}, {christmas, boxing, boxing});
    EXPECT_EQ(Stored(), (std::vector<Time>{christmas, boxing, boxing}))
        << "a date listed twice is stored twice";

    StoreSpecialDates({boxing}, {});
    EXPECT_EQ(Stored(), (std::vector<Time>{christmas})) << "deleting a date removes every row of it";

    // Christmas is in both lists. Deletions come first, so it remains, with one row.
    StoreSpecialDates({christmas}, {easter, christmas});
    EXPECT_EQ(Stored(), (std::vector<Time>{christmas, easter}));
}

TEST_F(DatabaseTest, TheSpecialDayManagerKeepsItsDatesInTheDatabase)
{
    InstallSpecialDateStorage();
    SpecialDayManager& manager = GetSpecialDayManager();
    manager.Cleanup();
    Time newYear = Date(2007, 1, 1), mayDay = Date(2007, 5, 1);
    manager.SetSpecialDates({newYear, mayDay});
    EXPECT_EQ(Stored(), (std::vector<Time>{newYear, mayDay}));
    manager.SetSpecialDates({mayDay});
    EXPECT_EQ(Stored(), (std::vector<Time>{mayDay}));

    manager.Cleanup();
    // Cleanup empties the list in memory but not the table, so the dates are fetched from storage
    // again.
    EXPECT_EQ(manager.GetSpecialDates(), (std::vector<Time>{mayDay})) << "an empty list loads again";
    manager.Cleanup();
    GetSpecialDayManager().SetStorage(nullptr);
}

} // namespace
