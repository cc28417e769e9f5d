/*
 * Checks that a transaction on the shared connection belongs to the thread that began it, and that
 * injected statement faults and steps count only the arming thread's statements. The fixture opens
 * the connection and creates the table before each test. Worker threads use the same connection as
 * the test thread, and the tests poll its number of waiting threads to learn that a worker is
 * blocked. Fault tests arm a position, run statements and then compare rows, errors and the
 * statement count.
 */
#include "TempFolder.h"
#include "TestBrokers.h"

#include "platform/broker/Connection.h"
#include "platform/broker/StatementFault.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{

class TransactionOwnershipTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(GetODBCConnection()->Open("", "", WorkingDataSourceName), 1);
        // A temporary broker is enough here, as its constructor creates the table.
        ItemBroker create;
    }
    void TearDown() override
    {
        // Disarming here covers tests that end with a fault still armed or stop early at a failed
        // assertion.
        DisarmStatementFault();
        GetODBCConnection()->Close();
    }

    static ItemRecord Row(unsigned id)
    {
        ItemRecord r;
        r.id = id;
        // Copies at most 50 characters. The zeroed record keeps its last byte as the terminator.
        std::strncpy(r.name, "row", sizeof r.name - 1);
        return r;
    }

    // Inserts one row on a thread of its own; Settled once it either waits for the connection or
    // has written its row, so the test knows which of the two happened without waiting on time.
    struct Writer {
        // The flags are declared before the thread because members are initialised in that order,
        // and the thread uses them as soon as it starts.
        std::atomic<bool> written{false};
        std::atomic<size_t> errors{0};
        std::thread thread;

        explicit Writer(unsigned id)
            : thread([this, id] {
                  ItemBroker broker;
                  ItemRecord r = Row(id);
                  broker.InsertThing(&r);
                  errors = broker.errors.size();
                  // Set last, so whoever sees it true also sees the final error count.
                  written = true;
              })
        {
        }
        void Settle() const
        {
            // The waiting count covers the whole connection, so this tells about this writer only
            // while no other thread can be waiting.
            while (!written && GetODBCConnection()->WaitingThreads() == 0)
                std::this_thread::yield();
        }
        // Joining blocks until the row is done, so a transaction that holds the writer back must
        // end while the writer is still in scope.
        ~Writer() { thread.join(); }
    };

    ScopedUserFolders folders;
};

TEST_F(TransactionOwnershipTest, AnotherThreadsWriteWaitsForTheTransactionAndSurvivesItsRollback)
{
    Connection* connection = GetODBCConnection();
    ItemBroker items;
    ASSERT_EQ(connection->BeginTransaction(), 1);
    // The second begin nests in the first, so two rollbacks are needed before the worker may
    // proceed.
    ASSERT_EQ(connection->BeginTransaction(), 1);
    ItemRecord mine = Row(1);
    items.InsertThing(&mine);
    {
        Writer worker(2);
        worker.Settle();
        EXPECT_FALSE(worker.written) << "the worker's row ran inside this thread's transaction";
        EXPECT_EQ(connection->Rollback(), 1);
        EXPECT_FALSE(worker.written) << "an inner end keeps the transaction this thread's";
        EXPECT_EQ(connection->Rollback(), 1);
    }
    // The worker has been joined by now, so both counts see its finished work.
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item WHERE id = 1"), 0u);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item WHERE id = 2"), 1u) << "the worker's row is kept";
    EXPECT_TRUE(items.errors.empty());
}

TEST_F(TransactionOwnershipTest, AnotherThreadsTransactionStartsOnlyAfterTheFirstEnds)
{
    Connection* connection = GetODBCConnection();
    ASSERT_EQ(connection->BeginTransaction(), 1);
    std::atomic<bool> began{false};
    // Stays at -1 until the other thread has called Commit, which keeps "not reached" apart from a
    // failed commit.
    std::atomic<int> committed{-1};
    std::thread other([&] {
        began = connection->BeginTransaction() == 1;
        ItemBroker broker;
        ItemRecord r = Row(5);
        broker.InsertThing(&r);
        committed = connection->Commit();
    });
    // Also stops once the other transaction has begun, so broken ownership shows up as a failed
    // expectation below and not as an endless loop.
    while (connection->WaitingThreads() == 0 && !began)
        std::this_thread::yield();
    EXPECT_FALSE(began);
    EXPECT_EQ(connection->Rollback(), 1);
    other.join();
    EXPECT_EQ(committed.load(), 1);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item WHERE id = 5"), 1u);
}

TEST_F(TransactionOwnershipTest, TheArmedFaultFailsExactlyTheNthStatementOfTheArmingThread)
{
    struct Case {
        unsigned n;
        unsigned rowsKept; // of the three inserts in one committed transaction
        int committed;
    };
    // Statement 1 starts the transaction, 2 to 4 insert, 5 commits.
    const Case cases[] = {{1, 0, 0}, {2, 2, 1}, {4, 2, 1}, {5, 0, 0}, {6, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("statement " + std::to_string(c.n));
        Connection* connection = GetODBCConnection();
        // The broker's own setup and the DELETE run before arming, so they do not shift the count.
        ItemBroker items;
        items.Execute("DELETE FROM Item");
        ArmStatementFault(c.n);
        items.Execute("CREATE TABLE Item (id INTEGER)"); // schema statements are not counted
        // The table already exists, so the statement above leaves an error that must not be taken
        // for one of the inserts' errors.
        items.errors.clear();
        const int began = connection->BeginTransaction();
        for (unsigned id = 1; id <= 3; ++id) {
            ItemRecord r = Row(id);
            items.InsertThing(&r);
        }
        // Without a transaction there is nothing to commit, so one statement fewer is counted: 1 +
        // 3 = 4 against 1 + 3 + 1 = 5.
        const int committed = began ? connection->Commit() : 1;
        const unsigned counted = CountedStatements();
        DisarmStatementFault();
        EXPECT_EQ(counted, c.n == 1 ? 4u : 5u);
        EXPECT_EQ(began, c.n == 1 ? 0 : 1);
        if (c.n == 1) {
            // Without a transaction the writes ran on their own: the caller must not write then.
            EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item"), 3u);
            continue;
        }
        EXPECT_EQ(committed, c.committed);
        EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item"), c.rowsKept);
        const bool insertFailed = c.n >= 2 && c.n <= 4;
        ASSERT_EQ(items.errors.size(), insertFailed ? 1u : 0u);
        if (insertFailed) {
            EXPECT_EQ(items.errors[0], StatementFaultText);
            EXPECT_EQ(items.lastCode, StatementFaultCode);
        }
    }
}

TEST_F(TransactionOwnershipTest, AStepRunsBeforeTheNthStatementAndMayArmAgain)
{
    std::vector<unsigned> seen;
    ArmStatementStep(2, [&seen] {
        seen.push_back(2);
        ArmStatementFault(2);
    });
    for (int i = 0; i < 4; ++i)
        CountOf("SELECT COUNT(*) FROM Item");
    // A single entry shows that the step ran once, although more statements followed it.
    EXPECT_EQ(seen, (std::vector<unsigned>{2}));
    EXPECT_EQ(CountedStatements(), 2u) << "counted again from the step on";
    // The exception passes out of the broker's constructor and through CountOf to the caller.
    ArmStatementStep(1, [] { throw std::runtime_error("step"); });
    EXPECT_THROW(CountOf("SELECT COUNT(*) FROM Item"), std::runtime_error);
    DisarmStatementFault();
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item"), 0u) << "the connection is free after the throw";
}

TEST_F(TransactionOwnershipTest, AnotherThreadsStatementsAreNotCounted)
{
    ArmStatementFault(1);
    // A failure on this thread would make CountOf return 0xFFFFFFFF, so the 0 proves that the
    // query ran.
    std::thread([] { EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item"), 0u); }).join();
    EXPECT_EQ(CountedStatements(), 0u);
    // A broker is used directly because CountOf does not hand out the error texts.
    CountBroker failing("SELECT COUNT(*) FROM Item");
    ASSERT_EQ(failing.errors.size(), 1u);
    EXPECT_EQ(failing.errors[0], StatementFaultText);
}

} // namespace
