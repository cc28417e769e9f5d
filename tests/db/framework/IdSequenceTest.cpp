/*
 * Tests how new ids are handed out from one sequence shared by saves and single requests. The
 * start is the larger of the stored value and the largest valid id in the item tables, and the
 * first new id is one above it. A save holds the sequence from its construction until it ends, or
 * until an enclosing hold ends, and other threads wait meanwhile. The threaded cases check this
 * with a worker that asks for one id.
 */
#include "../DatabaseFixture.h"

#include "db/framework/IdSequence.h"
#include "db/framework/MaxIdOverAllTables.h"
#include "db/framework/TableHelpers.h"
#include "platform/broker/StatementFault.h"

#include <atomic>
#include <optional>
#include <stdexcept>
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
    // Each read of the start in these tests is followed by a write of the end, with the same value
    // when no id was used.
    WriteSequenceEnd(1);
}

TEST_F(IdSequenceTest, StartLiesAboveTheLargestStoredIdWhateverTheStoredValueSays)
{
    RunSql("CREATE TABLE PlanActivity (id INTEGER)");
    RunSql("CREATE TABLE WorkSheet (id INTEGER)");
    RunSql("INSERT INTO PlanActivity VALUES (40)");
    RunSql("INSERT INTO WorkSheet VALUES (57)");
    unsigned start = ReadSequenceStart();
    EXPECT_EQ(start, 57u);
    // The start is 57, the largest of 1, 40 and 57. Using three ids, 58 to 60, moves the end to
    // 60.
    WriteSequenceEnd(start + 3);
    EXPECT_EQ(ReadSequenceStart(), 60u);
    WriteSequenceEnd(60);
}

TEST_F(IdSequenceTest, LargestIdScan)
{
    // The argument is a lower bound: the result is the larger of it and the largest id found.
    EXPECT_EQ(MaxIdOverAllTables(0), 0u) << "no item tables at all";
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

// A worker thread asking for one id; Settle returns once it either waits for the sequence or has
// its id, so the test knows which without waiting on time.
struct IdWorker {
    // Zero means no id yet, which works because the sequence hands out 2 as its first id. It is
    // atomic because the worker writes it while the test reads it.
    std::atomic<unsigned> id{0};
    // Must stay declared after id: members are initialised in order, and the thread starts
    // running, and may write id, as soon as it is built.
    std::thread thread{[this] { id = NextSequenceNumber(); }};

    void Settle() const
    {
        while (id == 0 && ThreadsWaitingForSequence() == 0)
            std::this_thread::yield();
    }
    unsigned Join()
    {
        thread.join();
        return id;
    }
};

TEST_F(IdSequenceTest, ASaveHoldsTheSequenceUntilItsEndSoAWorkerNeverSharesItsIds)
{
    // Declared outside the block because the worker can be joined only after the save has let go
    // of the sequence; joining it inside would wait forever.
    std::optional<IdWorker> worker;
    {
        SequenceSave save;
        worker.emplace();
        worker->Settle();
        EXPECT_EQ(worker->id.load(), 0u) << "the worker took an id while the save held the sequence";
        // The save assigns ids 2 to 6 from its counter.
        save.Counter() += 5;
        save.End();
    }
    EXPECT_EQ(worker->Join(), 7u) << "the worker's id follows the save's ids";
}

TEST_F(IdSequenceTest, AnInnerSaveContinuesTheOuterCounterAndOnlyTheOuterEndGivesTheSequenceBack)
{
    std::optional<IdWorker> worker;
    {
        // The hold outlives the save, as a surrounding transaction would, so even the outer End
        // must not let the worker in.
        SequenceHold transaction;
        {
            SequenceSave outer;
            outer.Counter() += 2;
            {
                SequenceSave inner;
                EXPECT_EQ(inner.Counter(), 3u);
                inner.Counter() += 3;
                inner.End();
            }
            // The counter starts at 1, the outer save adds 2 and the inner one 3, which gives 6.
            // The worker therefore gets 7.
            EXPECT_EQ(outer.Counter(), 6u);
            worker.emplace();
            worker->Settle();
            EXPECT_EQ(worker->id.load(), 0u) << "the inner end gave the sequence back";
            outer.End();
        }
        worker->Settle();
        EXPECT_EQ(worker->id.load(), 0u) << "released before the hold around the save ended";
    }
    EXPECT_EQ(worker->Join(), 7u);
}

TEST_F(IdSequenceTest, ASaveWhoseStartThrowsGivesTheSequenceBack)
{
    // The first statement step throws, so the constructor of the save does not complete. No
    // destructor runs for such an object, and the sequence has to be released on the way out of
    // the constructor.
    ArmStatementStep(1, [] { throw std::runtime_error("no memory"); });
    EXPECT_THROW(SequenceSave save, std::runtime_error);
    DisarmStatementFault();
    IdWorker worker;
    worker.Settle();
    EXPECT_NE(worker.id.load(), 0u) << "the sequence stayed held";
    if (worker.id == 0) {
        worker.thread.detach(); // it would wait for good
        return;
    }
    EXPECT_EQ(worker.Join(), 2u);
}

TEST_F(IdSequenceTest, TheLargestIdIsTakenOverTheValidIdsOnly)
{
    // Wide enough for a value past the largest id on every engine.
    RunSql("CREATE TABLE PlanProject (id BIGINT)");
    RunSql("INSERT INTO PlanProject VALUES (-7)");
    RunSql("INSERT INTO PlanProject VALUES (-3)");
    EXPECT_EQ(MaxId("PlanProject"), 0u) << "only negative ids";
    EXPECT_EQ(MaxIdOverAllTables(5), 5u);
    // One more than 2147483647, the largest value of a 32-bit signed integer, so it must be
    // ignored like the negative ids.
    RunSql("INSERT INTO PlanProject VALUES (2147483648)");
    RunSql("INSERT INTO PlanProject VALUES (40)");
    EXPECT_EQ(MaxId("PlanProject"), 40u) << "a value past the largest id hides no valid id";
    EXPECT_EQ(MaxIdOverAllTables(5), 40u);
    EXPECT_EQ(NextSequenceNumber(), 41u);
}

TEST_F(IdSequenceTest, ASaveThatEndsEarlyGivesTheSequenceBackUnchanged)
{
    {
        SequenceSave save;
        save.Counter() += 10;
    }
    // The save ended without End, so its counter of 11 is dropped and the next id is 2, as if it
    // had not run.
    EXPECT_EQ(NextSequenceNumber(), 2u);
}

} // namespace
