// What the broker makes of a PostgreSQL server: its failures read with the standard states, the
// values stored and read as on SQLite, and the names and forms that PostgreSQL takes otherwise.
#include "OdbcDataSource.h"
#include "TempFolder.h"
#include "TestBrokers.h"

#include "platform/broker/Connection.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// Gives every row's text in the order the server sends them, so a comparison also checks the
// sorting and the number of rows.
std::vector<std::string> TextRows(const char* sql)
{
    return TextRowsBroker(sql).rows;
}

struct MaterialRecord {
    unsigned int id = 0;
    int offset = 0;
};

// A table with a column whose name PostgreSQL reserves, written by the broker's row statements.
class MaterialBroker : public Broker
{
public:
    // The table is made with a bare offset, which PostgreSQL would refuse unless it is quoted on
    // the way. The members exist by the time this body runs, so a failed CREATE can already be
    // kept in errors, where the test for reserved names looks for it at its end.
    MaterialBroker() : Broker("Material")
    {
        Execute("CREATE TABLE Material (id INTEGER, offset INTEGER)");
        new FieldBinding<unsigned int>("id", offsetof(MaterialRecord, id), 1);
        new FieldBinding<int>("offset", offsetof(MaterialRecord, offset), 0);
    }
    // Keeps each failure's text for the tests and hands the code back unchanged. A null text is
    // kept as an empty one, since a std::string cannot be built from null.
    int Error(int code, const char* text) override
    {
        errors.push_back(text ? text : "");
        return code;
    }
    // Every row is read into the same record, so RowFetched has to copy it before the next row
    // overwrites it.
    void* FetchRecord() override { return &record; }
    void RowFetched(void*) override { rows.push_back(record); }

    std::vector<std::string> errors;
    MaterialRecord record;
    std::vector<MaterialRecord> rows;
};

class PostgreSqlRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip here keeps the test body from running, but GoogleTest still calls TearDown, so
        // Close then meets a connection that this fixture did not open.
        if (!TestsOnPostgreSql()) GTEST_SKIP() << "only where the working data source is on PostgreSQL";
        ASSERT_EQ(GetODBCConnection()->Open("", "", WorkingDataSourceName), 1);
        ItemBroker create;
    }
    void TearDown() override { GetODBCConnection()->Close(); }

    ScopedUserFolders folders;
};

TEST_F(PostgreSqlRulesTest, FailuresArriveWithTheStandardStatesAndTheServersTexts)
{
    struct Case {
        const char* sql;
        const char* text; // how the failure's text begins
    };
    ItemBroker items;
    items.Execute("INSERT INTO Item (id) VALUES (1)");
    // The relation names are in small letters because PostgreSQL folds unquoted names, so Nowhere
    // is reported as nowhere. The missing table and column arrive with ODBC's 42S states, while
    // 23505 and 42601 are the server's own.
    const Case cases[] = {
        {"SELECT id FROM Nowhere", "42S02: ERROR: relation \"nowhere\" does not exist"},
        {"SELECT nothing FROM Item", "42S22: ERROR: column \"nothing\" does not exist"},
        {"CREATE TABLE Item (id INTEGER)", "42S01: ERROR: relation \"item\" already exists"},
        {"ALTER TABLE Item ADD COLUMN name TEXT",
         "42S21: ERROR: column \"name\" of relation \"item\" already exists"},
        {"INSERT INTO Item (id) VALUES (1)", "23505: ERROR: duplicate key value violates unique constraint"},
        {"SELECT FROM WHERE", "42601: ERROR: syntax error"},
    };
    for (const Case& c : cases) {
        items.errors.clear();
        EXPECT_NE(items.Execute(c.sql), 0) << c.sql;
        ASSERT_EQ(items.errors.size(), 1u) << c.sql;
        // rfind from position 0 finds only a match at the very start, so whatever the server adds
        // after the expected beginning does not matter.
        EXPECT_EQ(items.errors[0].rfind(c.text, 0), 0u) << items.errors[0];
        EXPECT_NE(items.lastCode, 0);
    }
    // Only the row from before the cases is left, so neither the duplicate insert nor the second
    // CREATE TABLE changed the table.
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item"), 1u);
}

TEST_F(PostgreSqlRulesTest, ValuesAreStoredAndReadAsOnSqlite)
{
    ItemBroker items;
    ItemRecord r;
    r.id = 4294967291u;
    r.count = -7;
    std::strcpy(r.name, "B\xC3\xA6r"); // UTF-8 text keeps its bytes
    r.til = Stamp(2006, 3, 1, 7, 5, 9);
    ASSERT_EQ(items.InsertThing(&r), 0);
    ItemRecord empty;
    empty.id = 2;
    ASSERT_EQ(items.InsertThing(&empty), 0);
    EXPECT_EQ(TextRows("SELECT CAST(id AS TEXT) FROM Item WHERE count = -7"),
              (std::vector<std::string>{"-5"}))
        << "an unsigned value is stored as the signed number of its bits";
    EXPECT_EQ(TextRows("SELECT CAST(til AS TEXT) FROM Item WHERE id = -5"),
              (std::vector<std::string>{"2006-03-01 07:05:09"}));
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item WHERE id = 2 AND til IS NULL AND name = ''"), 1u)
        << "a zero timestamp is written as NULL, an empty text as empty text";
    // The stored ids are -5 and 2, so no row passes the condition and the NULL from MAX is read as
    // 0.
    EXPECT_EQ(CountOf("SELECT MAX(id) FROM Item WHERE id > 100000"), 0u);
    // The table is looked up as 'item', the folded form of its name. Columns without a collation
    // give NULL, which coalesce turns into a dash; otherwise the whole joined text would be NULL.
    EXPECT_EQ(TextRows("SELECT column_name || ' ' || data_type || ' ' || coalesce(collation_name, '-') FROM "
                       "information_schema.columns WHERE table_name = 'item' ORDER BY ordinal_position"),
              (std::vector<std::string>{"id integer -", "count integer -", "name text C",
                                        "til timestamp without time zone -", "extra integer -"}));

    items.AutoSelect("id <> 2", nullptr, 0);
    ASSERT_EQ(items.rows.size(), 1u);
    EXPECT_EQ(items.rows[0].id, 4294967291u);
    EXPECT_EQ(items.rows[0].count, -7);
    EXPECT_STREQ(items.rows[0].name, "B\xC3\xA6r");
    EXPECT_EQ(items.rows[0].til.hour, 7);
    EXPECT_EQ(items.rows[0].til.second, 9);

    // The names get the ids 9, 10 and 11, none of them the 2 that the sorted select leaves out.
    unsigned id = 9;
    for (const char* name : {"b", "a", "B"})
        items.Execute(
            ("INSERT INTO Item (id, name) VALUES (" + std::to_string(id++) + ", '" + name + "')").c_str());
    // In bytes B is 0x42, a is 0x61 and b is 0x62, so both names with a capital B come before a,
    // and the shorter B comes before the longer name that begins with it. A language's collation
    // would usually put a first.
    EXPECT_EQ(TextRows("SELECT name FROM Item WHERE id <> 2 ORDER BY name"),
              (std::vector<std::string>{"B", "B\xC3\xA6r", "a", "b"}))
        << "text sorts byte by byte, whatever the server's collation";
}

TEST_F(PostgreSqlRulesTest, ReservedNamesAreNamesAgainInEveryKindOfStatement)
{
    MaterialBroker material;
    MaterialRecord r;
    r.id = 1;
    r.offset = 3;
    EXPECT_EQ(material.InsertThing(&r), 0);
    r.offset = 4;
    EXPECT_EQ(material.UpdateThing(&r), 0);
    // The reserved name stands bare in the condition and in the order as well, so the parts that
    // the caller passes must be quoted like the column list.
    material.AutoSelect("offset > 0", "offset", 0);
    ASSERT_EQ(material.rows.size(), 1u);
    EXPECT_EQ(material.rows[0].offset, 4);
    // CountOf gives the first value of the row, here the offset of 4 that the update left, not a
    // number of rows.
    EXPECT_EQ(CountOf("SELECT m.offset FROM Material m WHERE m.id = 1"), 4u);
    EXPECT_EQ(material.Execute("CREATE TABLE User (id INTEGER)"), 0);
    EXPECT_EQ(material.Execute("INSERT INTO User VALUES (5)"), 0);
    EXPECT_EQ(CountOf("SELECT id FROM User"), 5u);
    EXPECT_EQ(material.Execute("DELETE FROM Material m WHERE m.offset = 4"), 0);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Material"), 0u);
    // The message after the check is evaluated only when the check fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(material.errors.empty()) << material.errors.front();
}

TEST_F(PostgreSqlRulesTest, AFailedStatementInATransactionLeavesTheRestOfIt)
{
    // The creation probes of a save fail inside its transaction; the save goes on and commits.
    Connection* connection = GetODBCConnection();
    ItemBroker items;
    ASSERT_EQ(connection->BeginTransaction(), 1);
    ItemRecord first;
    first.id = 1;
    items.InsertThing(&first);
    // PostgreSQL refuses every further statement in a transaction after one has failed, until it
    // is rolled back, wholly or to a savepoint. Two failures in a row show that each is undone by
    // itself; otherwise the second insert would be refused and the first row lost.
    EXPECT_NE(items.Execute("CREATE TABLE Item (id INTEGER)"), 0);
    EXPECT_NE(items.Execute("SELECT COUNT(*) FROM Nowhere"), 0);
    ItemRecord second;
    second.id = 2;
    EXPECT_EQ(items.InsertThing(&second), 0);
    EXPECT_EQ(connection->Commit(), 1);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item"), 2u);
}

} // namespace
