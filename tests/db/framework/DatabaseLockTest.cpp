/*
 * Tests the row in the User table that marks the database as in use, first within one process and
 * then through a separate probe program that prints what it sees. A row written by someone else
 * counts as use but is left alone by taking and releasing the lock.
 */
#include "../DatabaseFixture.h"

#include "db/framework/DatabaseLock.h"
#include "db/framework/TableHelpers.h"

#include <cstdio>
#include <string>

namespace
{

TEST_F(DatabaseTest, LockRowIsTakenOnceAndReleased)
{
    EXPECT_EQ(IsDatabaseInUse(), 0) << "the first look creates the table";
    EXPECT_EQ(TableExists("User"), 1);
    TakeDatabaseLock();
    EXPECT_EQ(IsDatabaseInUse(), 1);
    TakeDatabaseLock(); // taking over keeps the one row
    EXPECT_EQ(IsDatabaseInUse(), 1);
    ReleaseDatabaseLock();
    EXPECT_EQ(IsDatabaseInUse(), 0);
}

TEST_F(DatabaseTest, ARowOfAnotherProgramCountsButIsNeitherReplacedNorRemoved)
{
    IsDatabaseInUse();
    RunSql("INSERT INTO User VALUES (5)");
    EXPECT_EQ(IsDatabaseInUse(), 1);
    TakeDatabaseLock();
    // While the foreign row 5 is there, taking the lock adds no row 22 of its own.
    EXPECT_EQ(CountBySql("SELECT COUNT(*) FROM User WHERE id = 22"), 0u);
    ReleaseDatabaseLock();
    EXPECT_EQ(IsDatabaseInUse(), 1);
}

} // namespace

namespace
{

std::string RunProbe()
{
    std::string output;
    // The probe runs as its own process, so it can learn of the lock through the database alone.
    FILE* pipe = popen(ORIBAST_LOCK_PROBE, "r");
    if (!pipe) return "no probe";
    char line[64];
    while (std::fgets(line, sizeof line, pipe))
        output += line;
    pclose(pipe);
    return output;
}

TEST_F(DatabaseTest, ASecondInstanceSeesTheLockRow)
{
    EXPECT_EQ(RunProbe(), "0\n");
    TakeDatabaseLock();
    EXPECT_EQ(RunProbe(), "1\n");
    ReleaseDatabaseLock();
    EXPECT_EQ(RunProbe(), "0\n");
}

} // namespace
