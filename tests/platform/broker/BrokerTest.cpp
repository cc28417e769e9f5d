/*
 * Exercises the database layer end to end: opening and closing data sources, and brokers that
 * create their table, write records by key and read rows back through bound variables. All tests
 * go through the one connection that GetODBCConnection returns, so each opens it on a temporary
 * folder and closes it again. The same tests can run on an embedded SQLite file, through ODBC or
 * on a PostgreSQL server, and a few expectations depend on which. Brokers report through error
 * lists and counters, which the tests read after the calls.
 */
#include "OdbcDataSource.h"
#include "TempFolder.h"
#include "TestBrokers.h"

#include "platform/broker/Connection.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace
{

class BrokerTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(GetODBCConnection()->Open("", "", WorkingDataSourceName), 1); }
    void TearDown() override { GetODBCConnection()->Close(); }

    // As a member it is set up before SetUp opens the data source and goes after TearDown has
    // closed it, so the database is made in the temporary folder and is no longer open when that
    // folder goes.
    ScopedUserFolders folders;
};

// A name too long for the field is cut to one byte less than its size. A til left out is all
// zeros, which is also how a NULL timestamp reads back.
ItemRecord Item(unsigned id, int count, const char* name, TIMESTAMP_STRUCT til = {})
{
    ItemRecord r;
    r.id = id;
    r.count = count;
    std::strncpy(r.name, name, sizeof r.name - 1);
    r.til = til;
    return r;
}

TEST_F(BrokerTest, WorkingDataSourceIsCreatedInTheDataFolder)
{
    if (TestsOnPostgreSql()) {
        EXPECT_EQ(GetODBCConnection()->Location(), "ODBC data source Oribast");
        EXPECT_FALSE(std::filesystem::exists(folders.DataFolder() + "/Oribast.db")) << "the server keeps it";
        return;
    }
    // Through ODBC the location is not compared, but the file must still turn up in the data
    // folder.
    if (!TestsThroughOdbc()) {
        EXPECT_EQ(GetODBCConnection()->Location(), folders.DataFolder() + "/Oribast.db");
    }
    EXPECT_TRUE(std::filesystem::exists(folders.DataFolder() + "/Oribast.db"));
}

TEST_F(BrokerTest, CreationSwallowsErrorsOnlyWhileCreating)
{
    {
        // The inner scope ends this broker, not its table: the schema stays in the database, so
        // the next broker meets it.
        ItemBroker first;
        EXPECT_EQ(first.swallowed, 0) << "an empty schema creates without errors";
    }
    ItemBroker again;
    EXPECT_EQ(again.swallowed, 3) << "table, index and added column exist already";
    EXPECT_TRUE(again.errors.empty());
    // Outside creation a failing statement is no longer swallowed: it returns a nonzero code,
    // which is also kept, and adds one entry to the errors.
    EXPECT_NE(again.Execute("SELECT nothing FROM nowhere"), 0);
    ASSERT_EQ(again.errors.size(), 1u);
    EXPECT_NE(again.lastCode, 0);
    // The broker stays usable after a failed statement.
    ItemRecord r = Item(1, 2, "after");
    EXPECT_EQ(again.InsertThing(&r), 0);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item"), 1u);
}

TEST_F(BrokerTest, RowsAreInsertedUpdatedAndDeletedByKey)
{
    ItemBroker broker;
    for (unsigned id = 1; id <= 3; ++id) {
        ItemRecord r =
            Item(id, static_cast<int>(10 * id), "row", Stamp(2006, 3, static_cast<unsigned short>(id)));
        ASSERT_EQ(broker.InsertThing(&r), 0);
    }
    ItemRecord changed = Item(2, 99, "changed", Stamp(2007, 1, 1, 12, 30, 15));
    EXPECT_EQ(broker.UpdateThing(&changed), 0);
    // Only the id agrees with the stored row, which has count 30 and the name "row". That it is
    // deleted all the same shows that the key alone decides.
    ItemRecord gone = Item(3, 0, "");
    EXPECT_EQ(broker.DeleteThing(&gone), 0);

    // No filter and descending order: row 3 is gone, so 2 comes before 1.
    broker.AutoSelect(nullptr, "id DESC", 0);
    ASSERT_EQ(broker.rows.size(), 2u);
    EXPECT_EQ(broker.rows[0].id, 2u);
    EXPECT_EQ(broker.rows[0].count, 99);
    EXPECT_STREQ(broker.rows[0].name, "changed");
    EXPECT_EQ(broker.rows[0].til.year, 2007);
    EXPECT_EQ(broker.rows[0].til.hour, 12);
    EXPECT_EQ(broker.rows[0].til.minute, 30);
    EXPECT_EQ(broker.rows[0].til.second, 15);
    EXPECT_EQ(broker.rows[1].id, 1u);
    EXPECT_EQ(broker.rows[1].til.day, 1);

    // Emptied by hand so that the size below counts the rows of the second selection alone. Of the
    // counts 99 and 10 only the first is above 50.
    broker.rows.clear();
    broker.AutoSelect("count > 50", nullptr, 0);
    ASSERT_EQ(broker.rows.size(), 1u);
    EXPECT_EQ(broker.rows[0].id, 2u);
    EXPECT_TRUE(broker.errors.empty());
}

TEST_F(BrokerTest, SelectRunsCreateItPerRowAndMatchesNamedColumnsCaseInsensitively)
{
    ItemBroker items;
    for (unsigned id = 5; id <= 7; ++id) {
        ItemRecord r = Item(id, 1, "x");
        items.InsertThing(&r);
    }
    CountBroker ids("SELECT id FROM Item ORDER BY id");
    EXPECT_EQ(ids.values, (std::vector<unsigned>{5, 6, 7}));

    struct Named : Broker {
        Named() : Broker(nullptr)
        {
            // Bound in the opposite order to the select list and in different case, so values can
            // only land correctly if columns are matched by name.
            new VariableBinding<int>(&count, "COUNT");
            new VariableBinding<unsigned int>(&id, "Id");
            // Select calls CreateIt while the constructor still runs. This works because the call
            // is made in the body of Named, where its own override is already in force and its
            // members are initialised; from the constructor of Broker the override would not be
            // reached.
            Select("SELECT id, count FROM Item WHERE id = 6");
        }
        void CreateIt() override { ++rows; }
        // Starts at a value that the row does not hold, so a column that was not bound would show.
        int count = -1;
        unsigned id = 0;
        int rows = 0;
    } named;
    EXPECT_EQ(named.rows, 1);
    EXPECT_EQ(named.id, 6u);
    EXPECT_EQ(named.count, 1);
}

TEST_F(BrokerTest, AccessFormsAreAdaptedForTheDriver)
{
    ItemBroker items;
    // The name contains text shaped like a date literal. It stands in quotes in the query below,
    // so the adaptation must leave it as it is.
    ItemRecord a = Item(1, 0, "# 1/1/2006 # stays", Stamp(2006, 1, 1, 8));
    ItemRecord b = Item(2, 0, "b", Stamp(2006, 2, 1));
    items.InsertThing(&a);
    items.InsertThing(&b);
    // January 15 lies between the two rows, so only the February one is later. In the next query
    // the time equals that of the first row exactly, and both count.
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item WHERE til > #1/15/2006#"), 1u);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item WHERE til >= #1/1/2006 8:00:00#"), 2u);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item WHERE name = '# 1/1/2006 # stays'"), 1u);
    // A delete with a table alias is adapted as well; it must remove row 2 and leave one.
    EXPECT_EQ(items.Execute("DELETE FROM Item a WHERE a.id = 2"), 0);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item"), 1u);
    EXPECT_TRUE(items.errors.empty());
}

TEST_F(BrokerTest, TouchingAtMidnightDoesNotOverlap)
{
    ItemBroker items;
    ItemRecord r = Item(1, 0, "ends at midnight", Stamp(2006, 3, 1));
    items.InsertThing(&r);
    // The literal has no time, yet must equal the stored midnight. Compared as plain text,
    // "2006-03-01" would sort before "2006-03-01 00:00:00" and this count would be 1.
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item WHERE til > #3/1/2006#"), 0u);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item WHERE til >= #3/1/2006#"), 1u);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item WHERE til < #3/2/2006#"), 1u);
}

TEST_F(BrokerTest, NullLongTextAndNegativeValuesArriveAsDocumented)
{
    ItemBroker items;
    std::string longName(80, 'n');
    // 49 letters and a character of two bytes make 51 bytes. The field takes 50, which would keep
    // half of the last character, so the whole of it is dropped and 49 remain.
    std::string cutInCharacter =
        std::string(49, 'a') + "\xC3\xA6"; // the two bytes of one letter straddle the end
    items.Execute(
        ("INSERT INTO Item (id, count, name, til) VALUES (1, NULL, '" + longName + "', NULL)").c_str());
    items.Execute(
        ("INSERT INTO Item (id, count, name, til) VALUES (2, -5, '" + cutInCharacter + "', NULL)").c_str());
    items.Execute("INSERT INTO Item (id, count, name, til) VALUES (-5, 0, NULL, NULL)");
    items.AutoSelect(nullptr, "id", 0);
    ASSERT_EQ(items.rows.size(), 3u);
    // Sorted by id, -5 comes first, then 1 and 2. Read into an unsigned number it becomes 2^32 - 5
    // = 4294967291.
    EXPECT_EQ(items.rows[0].id, 4294967291u) << "a negative id arrives as its bits";
    EXPECT_STREQ(items.rows[0].name, "");
    const ItemRecord& nulls = items.rows[1];
    // A NULL leaves no trace in the record: the number reads 0, the text empty and the timestamp
    // has year, month and day 0.
    EXPECT_EQ(nulls.count, 0);
    EXPECT_EQ(std::string(nulls.name), std::string(50, 'n'));
    EXPECT_EQ(nulls.til.year, 0);
    EXPECT_EQ(nulls.til.day, 0);
    const ItemRecord& negative = items.rows[2];
    EXPECT_EQ(negative.count, -5);
    EXPECT_EQ(std::strlen(negative.name), 49u) << "a cut never splits a character";
    EXPECT_TRUE(items.errors.empty());
}

TEST_F(BrokerTest, RollbackLeavesTheTableUnchangedAndOnlyTheOutermostCommits)
{
    Connection* connection = GetODBCConnection();
    ItemBroker items;
    ItemRecord kept = Item(1, 0, "kept");
    items.InsertThing(&kept);

    ASSERT_EQ(connection->BeginTransaction(), 1);
    ItemRecord lost = Item(2, 0, "lost");
    items.InsertThing(&lost);
    EXPECT_EQ(connection->Rollback(), 1);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item"), 1u);

    // Transactions nest by counting. The inner commit below succeeds but makes nothing permanent,
    // since the outer one is still open.
    connection->BeginTransaction();
    connection->BeginTransaction();
    ItemRecord inner = Item(3, 0, "inner");
    items.InsertThing(&inner);
    EXPECT_EQ(connection->Commit(), 1);
    EXPECT_EQ(connection->Rollback(), 1) << "the outer rollback takes the inner commit along";
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item"), 1u);

    connection->BeginTransaction();
    connection->BeginTransaction();
    // The same record can be inserted again because the rollback before took it away; had it
    // stayed, its id would clash.
    items.InsertThing(&inner);
    EXPECT_EQ(connection->Rollback(), 1);
    EXPECT_EQ(connection->Commit(), 0) << "a commit after an inner rollback rolls back and says so";
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item"), 1u);

    connection->BeginTransaction();
    items.InsertThing(&inner);
    // With a single level the commit is the outermost one and the row stays, next to the one
    // inserted at the start.
    EXPECT_EQ(connection->Commit(), 1);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item"), 2u);
}

TEST_F(BrokerTest, TwoThreadsInsertThroughOneConnection)
{
    {
        // Makes the table before the threads start, so that their own brokers find it and do not
        // compete to create it.
        ItemBroker create;
    }
    // Each thread has a broker of its own and shares just the connection. The ranges 1 to 200 and
    // 1001 to 1200 do not meet, so an error could not come from a repeated id.
    auto insertRange = [](unsigned first) {
        ItemBroker broker;
        for (unsigned id = first; id < first + 200; ++id) {
            ItemRecord r = Item(id, 1, "thread");
            broker.InsertThing(&r);
        }
        return broker.errors.size();
    };
    size_t errorsA = 0, errorsB = 0;
    std::thread a([&] { errorsA = insertRange(1); });
    std::thread b([&] { errorsB = insertRange(1001); });
    // The error counts are written by the threads and may be read only after both joins.
    a.join();
    b.join();
    EXPECT_EQ(errorsA + errorsB, 0u);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item"), 400u);
}

TEST(ConnectionTest, ExampleDataSourceOpensOnlyWhereItExists)
{
    ScopedUserFolders folders;
    Connection* connection = GetODBCConnection();
    // Unlike the working data source, this one is not created by opening it: the call fails and
    // leaves no file behind.
    EXPECT_EQ(connection->Open("", "", "OribastDemo"), 0);
    EXPECT_EQ(connection->IsOpen(), 0);
    EXPECT_FALSE(std::filesystem::exists(folders.DataFolder() + "/OribastDemo.db"));

    std::filesystem::create_directories(folders.DataFolder());
    {
        // The temporary stream closes at the end of the statement and leaves an empty file, which
        // SQLite accepts as an empty database.
        std::ofstream(folders.DataFolder() + "/OribastDemo.db");
    }
    EXPECT_EQ(connection->Open("", "", "OribastDemo"), 1);
    connection->Close();
}

// A file of one's own opens as an embedded data source wherever it lies, its folders made on the
// way; the name's own file is the one Open would use.
TEST(ConnectionTest, AnyFileOpensAsAnEmbeddedDataSource)
{
    ScopedUserFolders folders;
    Connection* connection = GetODBCConnection();
    const std::string file = folders.Root() + "/made/on/the/way.db";
    ASSERT_EQ(connection->OpenFile(file), 1);
    EXPECT_EQ(connection->Location(), file);
    {
        ItemBroker create;
        ItemRecord row = Item(1, 2, "kept");
        EXPECT_EQ(create.InsertThing(&row), 0);
    }
    // Closed before the file is copied below, so that the copy is not taken from a database still
    // in use.
    connection->Close();
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(connection->OpenFile(""), 0);
    EXPECT_EQ(connection->IsOpen(), 0);

    EXPECT_EQ(EmbeddedDataSourceFile("OribastDemo"), folders.DataFolder() + "/OribastDemo.db");
    std::filesystem::create_directories(folders.DataFolder());
    std::filesystem::copy_file(file, EmbeddedDataSourceFile("OribastDemo"));
    // The copied row proves that opening by name reads the very file that EmbeddedDataSourceFile
    // gave.
    ASSERT_EQ(connection->Open("", "", "OribastDemo"), 1);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item"), 1u);
    connection->Close();
}

TEST(ConnectionTest, DefinedOdbcDataSourceTakesPrecedenceOverTheEmbeddedFile)
{
    // The driver manager keeps the run's own definition of the data source for a while.
    if (TestsThroughOdbc()) GTEST_SKIP() << "the run defines the working data source itself";
    ScopedUserFolders folders;
    std::string other = folders.Root() + "/elsewhere.db";
    std::string ini = folders.Root() + "/odbc.ini";
    {
        // The scope closes the stream, so the definition is on disk before the driver manager
        // reads it.
        std::ofstream out(ini);
        out << "[Oribast]\nDriver=SQLite3\nDatabase=" << other << "\n";
    }
    // ODBCINI tells the driver manager which file holds the user's data sources. It is set for the
    // whole process and therefore removed again below, once the connection is closed.
    setenv("ODBCINI", ini.c_str(), 1);
    EXPECT_EQ(EmbeddedDataSourceFile(WorkingDataSourceName), "");
    Connection* connection = GetODBCConnection();
    ASSERT_EQ(connection->Open("", "", WorkingDataSourceName), 1);
    {
        ItemBroker create;
    }
    connection->Close();
    unsetenv("ODBCINI");
    // The file named in the definition was created and the one in the data folder was not, so the
    // defined source won.
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_FALSE(std::filesystem::exists(folders.DataFolder() + "/Oribast.db"));
}

} // namespace

// Rows that another program wrote with one id: a write by that id, which would reach them all,
// reaches none, and the broker hears of it, so that the change is not lost without a word; a key
// of one row is written as ever, and one of no row has nothing to write to.
TEST_F(BrokerTest, AKeyThatSeveralRowsHoldIsNeitherUpdatedNorDeletedAndTheBrokerHearsOfIt)
{
    ItemBroker items;
    // This index keeps ids unique; without dropping it the second row with id 5 could not be
    // inserted.
    items.Execute("DROP INDEX ItemId");
    for (const char* row : {"(5, 1, 'first', NULL)", "(5, 2, 'second', NULL)", "(6, 3, 'alone', NULL)"})
        items.Execute((std::string("INSERT INTO Item (id, count, name, til) VALUES ") + row).c_str());
    ItemRecord shared = Item(5, 9, "renamed");
    // Returns 0 because no statement failed. That nothing was written is told through the
    // unreached list instead, with separate wording for an update and a deletion.
    EXPECT_EQ(items.UpdateThing(&shared), 0);
    EXPECT_EQ(items.DeleteThing(&shared), 0);
    EXPECT_EQ(items.unreached, (std::vector<std::string>{
                                   "Item 5: another row has the same id, so the change to it was not saved",
                                   "Item 5: another row has the same id, so its deletion was not saved"}));
    items.unreached.clear();
    ItemRecord alone = Item(6, 9, "renamed");
    EXPECT_EQ(items.UpdateThing(&alone), 0);
    // Both rows with id 5 still have their old names, while the lone row 6 took the new one.
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item WHERE id = 5 AND name <> 'renamed'"), 2u);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item WHERE id = 6 AND name = 'renamed'"), 1u);
    EXPECT_EQ(items.DeleteThing(&alone), 0);
    // An id that no row holds is no error and is not reported as unreached either, as the two
    // empty lists at the end show.
    ItemRecord none = Item(7, 9, "nowhere");
    EXPECT_EQ(items.UpdateThing(&none), 0);
    EXPECT_EQ(items.DeleteThing(&none), 0);
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item"), 2u);
    EXPECT_TRUE(items.errors.empty());
    EXPECT_TRUE(items.unreached.empty());
}

// A timestamp that no calendar has is neither a NULL nor a wrapped year: the write fails.
TEST_F(BrokerTest, ATimestampOutsideTheCalendarIsNotWritten)
{
    ItemBroker items;
    // A year of five digits, a February 30 and a thirteenth month. The same id serves for all
    // three since none of them is stored.
    for (TIMESTAMP_STRUCT til : {Stamp(10000, 1, 1), Stamp(2025, 2, 30), Stamp(2025, 13, 1)}) {
        ItemRecord r = Item(1, 0, "dated", til);
        EXPECT_NE(items.InsertThing(&r), 0) << til.year << "-" << til.month << "-" << til.day;
    }
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item"), 0u);
    EXPECT_EQ(items.errors.size(), 3u);
    // Stored by another program, such text reads as no value; PostgreSQL's typed column takes none.
    if (TestsOnPostgreSql()) return;
    // Written as plain SQL, which bypasses the check on records, so that reading meets a date that
    // does not exist.
    items.Execute("INSERT INTO Item (id, count, name, til) VALUES (2, 0, 'odd', '2025-02-30 00:00:00')");
    items.AutoSelect(nullptr, nullptr, 0);
    ASSERT_EQ(items.rows.size(), 1u);
    EXPECT_EQ(items.rows[0].til.year, 0);
}

namespace
{
// The whole file as it is on disk. Binary mode and stream buffer iterators keep every byte, white
// space included, so that two states can be compared exactly.
std::string Bytes(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the content completely, so nothing of a longer earlier case is left behind the new
// bytes.
void Put(const std::string& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}
} // namespace

// A file of the data source's name that is no sound SQLite database (another program's, or a copy
// or restore cut short or damaged) is refused with the file's name, and not written to; a sound
// one with another program's tables beside the program's opens.
TEST(ConnectionTest, AFileThatIsNoSoundDatabaseIsRefusedAndLeftAsItIs)
{
    ScopedUserFolders folders;
    Connection* connection = GetODBCConnection();
    const std::string sound = folders.Root() + "/sound.db";
    ASSERT_EQ(connection->OpenFile(sound), 1);
    {
        ItemBroker items;
        // Enough rows to spread the table over several pages; the size check below makes sure that
        // the part to be damaged exists.
        for (unsigned id = 1; id <= 300; ++id) {
            ItemRecord r = Item(id, static_cast<int>(id), std::string(45, 'x').c_str());
            items.InsertThing(&r);
        }
        items.Execute("CREATE TABLE OtherProgram (note TEXT)");
    }
    connection->Close();
    const std::string whole = Bytes(sound);
    ASSERT_GT(whole.size(), 16384u);
    std::string damaged = whole;
    // Overwrites bytes 8200 to 8791, within the third page if pages have 4096 bytes. The file
    // header at the very start stays intact, so looking at that alone would not reveal the damage.
    for (std::size_t at = 2 * 4096 + 8; at < 2 * 4096 + 600; ++at)
        damaged[at] = '\xFF';
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"text", "This is a list of names, not a database.\n"},
        {"a few bytes", "SQLite"},
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"a damaged page", damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = folders.Root() + "/broken.db";
        Put(file, c.bytes);
        EXPECT_EQ(connection->OpenFile(file), 0);
        EXPECT_EQ(connection->IsOpen(), 0);
        // The failure text has to contain the path, so that a user can tell which file was
        // refused.
        EXPECT_NE(connection->OpenFailure().find(file), std::string::npos) << connection->OpenFailure();
        EXPECT_EQ(Bytes(file), c.bytes) << "the file was written to";
        // SQLite keeps such side files next to a database in write-ahead mode; a refused file must
        // not gain any.
        EXPECT_FALSE(std::filesystem::exists(file + "-wal"));
        EXPECT_FALSE(std::filesystem::exists(file + "-shm"));
    }
    // After four refusals the same connection still opens a good file, and the earlier failure
    // text is gone. The extra table of another program is no obstacle.
    EXPECT_EQ(connection->OpenFile(sound), 1);
    EXPECT_EQ(connection->OpenFailure(), "");
    EXPECT_EQ(CountOf("SELECT COUNT(*) FROM Item"), 300u);
    connection->Close();
}
