/*
 * Exercises the broker base class through a small table of its own: creation and upgrade of the
 * table, binding of members to columns, reading, and writing by key. Constructing the broker runs
 * the creation statements, binds the columns and, when a target list is given, reads the table at
 * once, passing each row to OnRow. The table helpers are tested on the same table, including when
 * it is missing or empty.
 */
#include "../DatabaseFixture.h"

#include "db/framework/CreationProtocol.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/ObjectBroker.h"
#include "db/framework/SQLBroker.h"
#include "db/framework/SimpleBuffer.h"
#include "db/framework/TableHelpers.h"

#include <cstring>
#include <string>
#include <vector>

namespace
{

struct DBThing {
    unsigned int id = 0;
    int owner = 0;
    // Room for the 50 characters of the column and the terminating zero.
    char tekst[51] = {0};
    TIMESTAMP_STRUCT fra{};
};

// A reader that creates its table, upgraded once with a column, and hands rows to its owner list.
class ThingBroker : public ObjectBroker<DBThing>
{
public:
    // Without a list the broker is a writer and selects nothing. With one, the select has to come
    // last, since rows arrive in the bound members. The constructor body already reaches this
    // class's own OnRow and Error, and the members they use are initialised by then.
    explicit ThingBroker(std::vector<DBThing>* loaded = nullptr)
        : ObjectBroker<DBThing>("Thing"), loaded_(loaded)
    {
        // The statements run at every construction, so on an existing table some of them fail as
        // expected. Passing the creating flag lets Error swallow those failures without counting
        // them.
        RunCreationStatements(*this, creating,
                              {"CREATE TABLE Thing (id INTEGER, tekst TEXT(50), fra DATETIME)",
                               "CREATE UNIQUE INDEX ThingId ON Thing (id)",
                               "ALTER TABLE Thing ADD COLUMN owner INTEGER"});
        // The third argument marks the key column, by which Update and Delete find their row.
        BindMember("id", &DBThing::id, 1);
        BindMember("owner", &DBThing::owner);
        BindMember("tekst", &DBThing::tekst);
        BindMember("fra", &DBThing::fra);
        if (loaded_) AutoSelect(nullptr, "id", 0);
    }
    int Error(int code, const char* text) override
    {
        if (creating) return 0;
        ++reported;
        return ObjectBroker<DBThing>::Error(code, text);
    }
    // The same record serves every row, so OnRow must copy what it wants to keep.
    DBThing* RowRecord() override { return &record; }
    void OnRow(DBThing* row) override
    {
        if (row->owner == 0) return; // an owner that is not loaded: the row is skipped
        loaded_->push_back(*row);
    }

    DBThing record;
    int creating = 0;
    int reported = 0;

private:
    std::vector<DBThing>* loaded_;
};

DBThing Thing(unsigned id, int owner, const char* text)
{
    DBThing t;
    t.id = id;
    t.owner = owner;
    // Copies at most 50 characters into a zeroed array, so the text stays terminated even when it
    // is cut.
    std::strncpy(t.tekst, text, sizeof t.tekst - 1);
    t.fra.year = 2006;
    t.fra.month = 3;
    t.fra.day = 1;
    return t;
}

TEST_F(DatabaseTest, CreationUpgradesAnOlderTableAndStaysSilentOnAnExistingOne)
{
    // The older form of the table, without the owner column that the last creation statement adds.
    RunSql("CREATE TABLE Thing (id INTEGER, tekst TEXT(50), fra DATETIME)");
    {
        ThingBroker writer;
        DBThing a = Thing(1, 7, "first");
        writer.Insert(&a);
        EXPECT_EQ(writer.reported, 0) << "the added column arrived with the construction";
    }
    std::vector<DBThing> loaded;
    ThingBroker reader(&loaded);
    EXPECT_EQ(reader.reported, 0);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].owner, 7);
    EXPECT_STREQ(loaded[0].tekst, "first");
    EXPECT_EQ(loaded[0].fra.day, 1);
}

TEST_F(DatabaseTest, RowsWithoutOwnerAreSkippedAndWritesFindRowsByKey)
{
    {
        ThingBroker writer;
        DBThing a = Thing(1, 7, "kept"), b = Thing(2, 0, "orphan"), c = Thing(3, 7, "gone");
        writer.Insert(&a);
        writer.Insert(&b);
        writer.Insert(&c);
        a.owner = 8;
        std::strcpy(a.tekst, "changed");
        writer.Update(&a);
        writer.Delete(&c);
    }
    std::vector<DBThing> loaded;
    ThingBroker reader(&loaded);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].id, 1u);
    EXPECT_EQ(loaded[0].owner, 8);
    EXPECT_STREQ(loaded[0].tekst, "changed");
    // Three rows were inserted and one deleted. The row with owner 0 was skipped by the reader
    // only; it is still stored.
    EXPECT_EQ(TableSize("Thing"), 2u);
}

TEST_F(DatabaseTest, TableHelpersAnswerWithoutReporting)
{
    EXPECT_EQ(TableExists("Nowhere"), 0);
    // A missing table counts as empty here, so callers need no check of their own before asking.
    EXPECT_EQ(CountBySql("SELECT COUNT(*) FROM Nowhere"), 0u);
    EXPECT_EQ(MaxId("Nowhere"), 0u);
    {
        ThingBroker create;
    }
    EXPECT_EQ(TableExists("Thing"), 1);
    EXPECT_EQ(MaxId("Thing"), 0u) << "an empty table: the first row gets id 1";
    RunSql("INSERT INTO Thing (id) VALUES (41)");
    RunSql("INSERT INTO Thing (id) VALUES (40)");
    EXPECT_EQ(MaxId("Thing"), 41u);
    EXPECT_EQ(CountBySql("SELECT COUNT(*) FROM Thing WHERE id > 40"), 1u);
    RunSql("DELETE FROM Thing");
    RunSql("INSERT INTO Thing (id) VALUES (-5)");
    EXPECT_EQ(MaxId("Thing"), 0u) << "a negative id is no id to continue from";
}

} // namespace
