/*
 * Restores the working database byte for byte and drives a save through a failure at each of its
 * statements. A first save without failure gives the statement count and the expected database and
 * model. Each later round starts from the stored state through run.open and is compared with those
 * results.
 */
#include "SaveFaultFixture.h"

#include "platform/broker/Connection.h"
#include "platform/broker/StatementFault.h"

#include <filesystem>
#include <fstream>
#include <iterator>

void DatabaseCopy::Take()
{
    GetODBCConnection()->Close();
    std::ifstream in(file_, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ASSERT_EQ(GetODBCConnection()->Open("", "", WorkingDataSourceName), 1);
}

void DatabaseCopy::Put() const
{
    GetODBCConnection()->Close();
    std::error_code ec;
    // A write-ahead log left beside the file could be replayed over the restored bytes.
    std::filesystem::remove(file_ + "-wal", ec);
    std::filesystem::remove(file_ + "-shm", ec);
    {
        // The inner scope closes the stream, and so flushes it, before the database is opened
        // again.
        std::ofstream out(file_, std::ios::binary | std::ios::trunc);
        out.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
    }
    ASSERT_EQ(GetODBCConnection()->Open("", "", WorkingDataSourceName), 1);
}

unsigned SaveFaultTest::FailEveryStatement(const SaveRun& run, Lines& saved)
{
    run.open();
    const Lines storedBefore = DatabaseContent();
    const Lines modelBefore = run.model();
    messages.clear();
    // Armed with 0, the fault counts statements and fails none.
    ArmStatementFault(0);
    const bool ok = run.save();
    const unsigned statements = CountedStatements();
    DisarmStatementFault();
    EXPECT_TRUE(ok);
    EXPECT_TRUE(messages.empty());
    const Lines storedAfter = DatabaseContent();
    saved = run.model();
    EXPECT_NE(storedAfter, storedBefore);

    for (unsigned n = 1; n <= statements && !HasFailure(); ++n) {
        SCOPED_TRACE("failing statement " + std::to_string(n) + " of " + std::to_string(statements));
        run.open();
        messages.clear();
        ArmStatementFault(n);
        const bool failedSave = run.save();
        DisarmStatementFault();
        EXPECT_FALSE(failedSave);
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_EQ(DatabaseContent(), storedBefore);
        EXPECT_EQ(run.model(), modelBefore);
        // The retry runs on the same model without reopening, so it also shows that the failed
        // save kept its unsaved marks.
        EXPECT_TRUE(run.save()) << "the retry";
        EXPECT_EQ(DatabaseContent(), storedAfter);
        EXPECT_EQ(run.model(), saved);
    }
    return statements;
}
