// The rules that the SQLite ODBC driver sets and that the embedded file's direct path keeps, so that
// this suite, run on both paths, catches the two drifting apart. On a PostgreSQL server the rules
// about SQLite's own texts and file skip; PostgreSqlRulesTest holds that engine's.
#include "OdbcDataSource.h"
#include "TempFolder.h"
#include "TestBrokers.h"

#include "platform/broker/Connection.h"
#include "platform/broker/StatementRecorder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{

// Returns the first column text of the first row only, and "(no row)" for an empty result, so a
// select that fails or finds nothing shows up as a readable mismatch and front() is not called on
// an empty vector.
std::string TextOf(const char* sql)
{
    TextRowsBroker broker(sql);
    return broker.rows.empty() ? "(no row)" : broker.rows.front();
}

class DriverRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The connection has to be open before the temporary broker is built, because the tests
        // below count on the Item table being there once SetUp is done. ASSERT_EQ leaves SetUp at
        // once when the open fails, so no broker is then built.
        ASSERT_EQ(GetODBCConnection()->Open("", "", WorkingDataSourceName), 1);
        ItemBroker create;
    }
    void TearDown() override { GetODBCConnection()->Close(); }

    // As a member it is built before SetUp and destroyed after TearDown, so the connection is
    // opened and closed while the folder that holds the embedded file is still in place.
    ScopedUserFolders folders;
};

TEST_F(DriverRulesTest, FailuresArriveWithTheDriversCodesAndTexts)
{
    if (TestsOnPostgreSql()) GTEST_SKIP() << "SQLite's codes and texts";
    struct Case {
        const char* sql;
        int code;
        const char* text;
    };
    ItemBroker items;
    items.Execute("INSERT INTO Item (id) VALUES (1)");
    // An id of 7 is refused by the trigger's own text, which shows that a RAISE arrives with the
    // constraint code 19 but keeps its message.
    items.Execute("CREATE TRIGGER NoSeven BEFORE INSERT ON Item WHEN NEW.id = 7 BEGIN SELECT "
                  "RAISE(ABORT, 'read-only'); END");
    // The order of the cases is free, since each must fail and leave the table as it was. The
    // first is a syntax error and not a missing table because NOTHING is a keyword in SQLite. The
    // last is refused with -1 and, unlike the others, has no code in brackets at the end of its
    // text.
    const Case cases[] = {
        {"SELECT nothing FROM nowhere", 1, "HY000: [SQLite]near \"nothing\": syntax error (1)"},
        {"SELECT id FROM Nowhere", 1, "HY000: [SQLite]no such table: Nowhere (1)"},
        {"INSERT INTO Item (id) VALUES (1)", 19, "HY000: [SQLite]UNIQUE constraint failed: Item.id (19)"},
        {"INSERT INTO Item (id) VALUES (7)", 19, "HY000: [SQLite]read-only (19)"},
        {"ALTER TABLE Item ADD COLUMN name TEXT", 1, "HY000: [SQLite]duplicate column name: name (1)"},
        {"DELETE FROM Item; DELETE FROM Item", -1, "HY000: [SQLite]only one SQL statement allowed"},
    };
    for (const Case& c : cases) {
        // Clearing first lets the size check prove that one failure gives exactly one report, and
        // the ASSERT keeps errors[0] from being read when there is none.
        items.errors.clear();
        EXPECT_EQ(items.Execute(c.sql), c.code) << c.sql;
        ASSERT_EQ(items.errors.size(), 1u) << c.sql;
        EXPECT_EQ(items.errors[0], c.text);
        EXPECT_EQ(items.lastCode, c.code);
    }
    // A row statement fails the same way.
    ItemRecord again;
    again.id = 1;
    items.errors.clear();
    EXPECT_EQ(items.InsertThing(&again), 19);
    ASSERT_EQ(items.errors.size(), 1u);
    EXPECT_EQ(items.errors[0], "HY000: [SQLite]UNIQUE constraint failed: Item.id (19)");
    // The one row from the start is still there, so the refused pair of deletes did not run even
    // its first half.
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item"), 1u);
    items.errors.clear();
    EXPECT_EQ(items.Execute("DELETE FROM Item ; "), 0) << "blanks and a semicolon may follow";
    EXPECT_TRUE(items.errors.empty());
}

TEST_F(DriverRulesTest, UnsignedValuesKeepTheirBitsAndStoredTimestampsTheirNineteenCharacters)
{
    if (TestsOnPostgreSql()) GTEST_SKIP() << "SQLite's storage classes";
    ItemBroker items;
    ItemRecord r;
    // 4294967291 is 2^32 - 5, so the same 32 bits read as a signed number give -5. AutoSelect
    // below must turn -5 back into 4294967291.
    r.id = 4294967291u;
    r.til = Stamp(2006, 3, 1, 7, 5, 9);
    ASSERT_EQ(items.InsertThing(&r), 0);
    EXPECT_EQ(TextOf("SELECT id FROM Item"), "-5") << "stored as the signed number of its bits";
    EXPECT_EQ(TextOf("SELECT til || '|' || typeof(til) FROM Item"), "2006-03-01 07:05:09|text");
    EXPECT_EQ(TextOf("SELECT typeof(count) || typeof(name) FROM Item"), "integertext");
    items.AutoSelect(nullptr, nullptr, 0);
    ASSERT_EQ(items.rows.size(), 1u);
    EXPECT_EQ(items.rows[0].id, 4294967291u);
    EXPECT_EQ(items.rows[0].til.second, 9);
    // A zero timestamp is written as NULL, and MAX of no rows arrives as 0.
    ItemRecord empty;
    empty.id = 2;
    items.InsertThing(&empty);
    EXPECT_EQ(TextOf("SELECT typeof(til) FROM Item WHERE id = 2"), "null");
    // The first row's id does not count here although it is above 100000 as an unsigned value: the
    // database compares the stored -5. So MAX sees no rows and gives NULL.
    EXPECT_EQ(CountOf("SELECT MAX(id) FROM Item WHERE id > 100000"), 0u);
    // A number wider than 32 bits (another program's) arrives as the one no id or count may be,
    // never as its low bits, which would make it another row's.
    EXPECT_EQ(CountOf("SELECT 4294967296 + 3"), 4294967295u);
}

TEST_F(DriverRulesTest, KeptStatementsSurviveNestingAndANewConnection)
{
    // Selects the count of one id and, for the first row, runs the same text again from inside.
    struct Nested : Broker {
        Nested() : Broker(nullptr) { new VariableBinding<unsigned int>(&value); }
        void CreateIt() override
        {
            seen.push_back(value);
            // Only the very first row starts the inner select. Its own first row makes the size 2,
            // so the nesting stops at one level.
            if (seen.size() == 1) Select("SELECT id FROM Item ORDER BY id");
        }
        unsigned int value = 0;
        std::vector<unsigned> seen;
    };
    ItemBroker items;
    for (unsigned id = 1; id <= 2; ++id) {
        ItemRecord r;
        r.id = id;
        items.InsertThing(&r);
    }
    Nested nested;
    nested.Select("SELECT id FROM Item ORDER BY id");
    // The outer select gives 1, the inner one then runs through 1 and 2, and the outer one goes on
    // with its 2. If both shared one running statement, the outer select would lose its place and
    // its second row.
    EXPECT_EQ(nested.seen, (std::vector<unsigned>{1, 1, 2, 2}));

    // Three texts take turns over forty rounds, so each is run again many times. The limits 0, 1
    // and 2 must keep giving 0, 1 and 2 rows, whatever ran between.
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(CountOf(("SELECT COUNT(*) FROM Item WHERE id <= " + std::to_string(i % 3)).c_str()),
                  static_cast<unsigned>(std::min(i % 3, 2)));

    // The brokers outlive their connection: their statements are made anew on the next.
    GetODBCConnection()->Close();
    // With the connection closed the delete must fail and not seem to succeed. Row 1 therefore
    // stays until the same text is run on the new connection, and the errors are cleared after the
    // reopening so that the last check covers only the new connection.
    EXPECT_NE(items.Execute("DELETE FROM Item WHERE id = 1"), 0);
    ASSERT_EQ(GetODBCConnection()->Open("", "", WorkingDataSourceName), 1);
    items.errors.clear();
    ItemRecord third;
    third.id = 3;
    EXPECT_EQ(items.InsertThing(&third), 0);
    EXPECT_EQ(items.Execute("DELETE FROM Item WHERE id = 1"), 0);
    // Emptying the list also arms the nesting again, since CreateIt goes by its size. With row 1
    // deleted and row 3 added, the same trace gives 2, 2, 3, 3.
    nested.seen.clear();
    nested.Select("SELECT id FROM Item ORDER BY id");
    EXPECT_EQ(nested.seen, (std::vector<unsigned>{2, 2, 3, 3}));
    EXPECT_TRUE(items.errors.empty());
}

TEST_F(DriverRulesTest, TheFileIsWrittenAheadWithTheDriversSynchronousSetting)
{
    if (TestsOnPostgreSql()) GTEST_SKIP() << "SQLite's file";
    // The run's named data source asks its driver for write-ahead logging; the embedded file has it.
    EXPECT_EQ(TextOf("PRAGMA journal_mode"), "wal");
    // SQLite reports the setting as a number, and 1 is NORMAL.
    EXPECT_EQ(TextOf("PRAGMA synchronous"), "1");
    EXPECT_EQ(GetODBCConnection()->Location(), TestsThroughOdbc() ? std::string("ODBC data source Oribast")
                                                                  : folders.DataFolder() + "/Oribast.db");
}

// Keeps what the brokers run.
struct Recorder : StatementRecorder {
    // Writes one line for each statement: its text, then each value in order after a bar. Texts
    // stand in quotes and NULL does not, so the text '5', the number 5 and a NULL stay apart.
    // Quotes inside a text are not doubled.
    void Ran(const std::string& sql, const std::vector<RecordedValue>& parameters) override
    {
        std::string line = sql;
        for (const RecordedValue& value : parameters)
            line += value.kind == RecordedValue::Kind::Null      ? " | NULL"
                    : value.kind == RecordedValue::Kind::Integer ? " | " + std::to_string(value.integer)
                                                                 : " | '" + value.text + "'";
        lines.push_back(line);
    }
    std::vector<std::string> lines;
};

TEST_F(DriverRulesTest, TheRecorderHearsEveryStatementWithTheValuesTheSourceGets)
{
    // Built before the recorder is set, so nothing that its construction runs gets into the
    // expected lines.
    ItemBroker items;
    Recorder recorder;
    SetStatementRecorder(&recorder);
    ItemRecord r;
    r.id = 4294967295u;
    r.count = -2;
    std::strcpy(r.name, "it's");
    r.til = Stamp(2006, 3, 1);
    items.InsertThing(&r);
    items.Execute("DELETE FROM Item WHERE til < #3/2/2006#");
    // The recorder is a local object and must be unhooked before it goes out of scope. The delete
    // that follows must leave no line.
    SetStatementRecorder(nullptr);
    items.Execute("DELETE FROM Item");
    // The recorder hears the date after it has been rewritten from month/day/year, so the two
    // paths differ: the ODBC escape for a driver, a plain quoted text for the embedded file.
    const std::string stamp = TestsThroughOdbc() ? "{ts '2006-03-02 00:00:00'}" : "'2006-03-02 00:00:00'";
    EXPECT_EQ(
        recorder.lines,
        (std::vector<std::string>{
            "INSERT INTO Item (id, count, name, til) VALUES (?, ?, ?, ?) | -1 | -2 | 'it's' | '2006-03-01 "
            "00:00:00'",
            "DELETE FROM Item WHERE til < " + stamp}));
}

} // namespace

namespace
{

TEST_F(DriverRulesTest, AFailedCommitRollsBackAndLeavesNoTransactionOpen)
{
    Connection* connection = GetODBCConnection();
    ItemBroker items;
    // SQLite checks foreign keys only where the connection has switched this on, and ignores the
    // switch inside a transaction, so it comes before BeginTransaction.
    items.Execute("PRAGMA foreign_keys = ON");
    items.Execute("CREATE TABLE Parent (id INTEGER PRIMARY KEY)");
    items.Execute("CREATE TABLE Child (parent INTEGER REFERENCES Parent (id) DEFERRABLE INITIALLY DEFERRED)");
    ASSERT_EQ(connection->BeginTransaction(), 1);
    // Parent is empty, so 5 refers to nothing. The deferred constraint lets the insert through and
    // makes the commit the step that fails.
    EXPECT_EQ(items.Execute("INSERT INTO Child (parent) VALUES (5)"), 0) << "checked only at the commit";
    ItemRecord lost;
    lost.id = 1;
    items.InsertThing(&lost);
    // SQLite itself keeps a transaction open when a deferred constraint stops its commit, so the
    // rollback has to be made explicitly.
    EXPECT_EQ(connection->Commit(), 0);
    ItemRecord kept;
    kept.id = 2;
    EXPECT_EQ(items.InsertThing(&kept), 0);
    // Closing drops whatever was never committed. If the failed transaction were still open, row 2
    // would have joined it and vanished here, though its insert returned 0.
    connection->Close();
    ASSERT_EQ(connection->Open("", "", WorkingDataSourceName), 1);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Child"), 0u);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item WHERE id = 1"), 0u);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item WHERE id = 2"), 1u) << "the next write is not lost with it";
}

} // namespace
