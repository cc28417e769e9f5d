/*
 * Checks how new ids are handed out. The stored number is the last id used, so the next one is one
 * higher, and reading it also takes the largest id in the item tables into account. Every
 * ReadSequenceStart here is followed by a WriteSequenceEnd, while SequenceSave wraps both for a
 * whole save.
 */
#include "DatabaseFixture.h"

#include "db/IdSequence.h"
#include "db/MaxIdOverAllTables.h"

#include <atomic>
#include <thread>

namespace
{

class IdSequenceTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (!SequenceTableExists()) CreateSequenceTable();
    }
};

TEST_F(DatabaseTest, SequenceTableIsCreatedOnceWithItsFirstRow)
{
    EXPECT_EQ(SequenceTableExists(), 0);
    CreateSequenceTable();
    EXPECT_EQ(SequenceTableExists(), 1);
    CreateSequenceTable(); // an existing table passes silently and keeps one row
    EXPECT_EQ(ReadSequenceStart(), 1u) << "a new database holds (1, 1): the first new id is 2";
    WriteSequenceEnd(1);
}

TEST_F(IdSequenceTest, StartLiesAboveTheLargestStoredIdWhateverTheStoredValueSays)
{
    RunSql("CREATE TABLE PlanActivity (id INTEGER)");
    RunSql("CREATE TABLE WorkSheet (id INTEGER)");
    RunSql("INSERT INTO PlanActivity VALUES (40)");
    RunSql("INSERT INTO WorkSheet VALUES (57)");
    unsigned start = ReadSequenceStart();
    // The table starts at 1, but the largest stored id of 40 and 57 wins.
    EXPECT_EQ(start, 57u);
    WriteSequenceEnd(start + 3);
    EXPECT_EQ(ReadSequenceStart(), 60u);
    WriteSequenceEnd(60);
}

TEST_F(IdSequenceTest, LargestIdScan)
{
    EXPECT_EQ(MaxIdOverAllTables(0), 0u) << "no item tables at all";
    // The argument is a lower bound: the answer is the larger of it and the largest stored id.
    EXPECT_EQ(MaxIdOverAllTables(99), 99u);
    RunSql("CREATE TABLE PlanProject (id INTEGER)");
    RunSql("INSERT INTO PlanProject VALUES (99)");
    EXPECT_EQ(MaxIdOverAllTables(99), 99u);
    EXPECT_EQ(MaxIdOverAllTables(100), 100u);
    RunSql("INSERT INTO PlanProject VALUES (-7)");
    EXPECT_EQ(MaxIdOverAllTables(5), 99u) << "a negative id never becomes the counter";
}

TEST_F(IdSequenceTest, NextSequenceNumberHandsOutConsecutiveIds)
{
    unsigned first = NextSequenceNumber();
    unsigned second = NextSequenceNumber();
    EXPECT_EQ(first, 2u);
    EXPECT_EQ(second, 3u);
    EXPECT_EQ(ReadSequenceStart(), 3u);
    WriteSequenceEnd(3);
}

TEST_F(IdSequenceTest, ASaveHoldsTheSequenceUntilItsEndSoAWorkerNeverSharesItsIds)
{
    std::atomic<unsigned> workerId{0};
    std::thread worker;
    {
        SequenceSave save;
        // The save already holds the sequence, so the worker cannot get an id before End, whenever
        // it happens to start.
        worker = std::thread([&] { workerId = NextSequenceNumber(); });
        // The save assigns ids from its counter while the worker waits.
        save.Counter() += 5;
        EXPECT_EQ(workerId.load(), 0u);
        save.End();
    }
    // Joining before End would wait forever, since the worker is itself waiting for the save.
    worker.join();
    EXPECT_EQ(workerId.load(), 7u) << "the worker's id follows the save's ids 2 to 6";
}

TEST_F(IdSequenceTest, ASaveThatEndsEarlyGivesTheSequenceBackUnchanged)
{
    {
        SequenceSave save;
        save.Counter() += 10;
    }
    // Without End the counter's 11 is discarded and the stored 1 still counts, giving 2.
    EXPECT_EQ(NextSequenceNumber(), 2u);
}

} // namespace
