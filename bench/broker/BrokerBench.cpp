// Inserts and reads back 100,000 rows of a four-column table through a row broker, on the broker's
// ODBC path and on its direct path, and the same with the SQLite C API itself, and prints rows per
// second for each and the ratio to the C API.
#include "BenchDataSource.h"
#include "db/framework/MemberBuffer.h"
#include "db/framework/ObjectBroker.h"
#include "db/framework/SQLBroker.h"
#include "platform/broker/Connection.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace
{

constexpr int Rows = 100000;

// Both ways of access use this row. tekst holds the 50 characters of the column and a terminator;
// fra starts zeroed, and Fill leaves its minute and second at zero.
struct DBRow {
    unsigned int id = 0;
    int count = 0;
    char tekst[51] = {0};
    TIMESTAMP_STRUCT fra{};
};

class RowBroker : public ObjectBroker<DBRow>
{
public:
    RowBroker() : ObjectBroker<DBRow>("BenchRow")
    {
        BindMember("id", &DBRow::id, 1);
        BindMember("count", &DBRow::count);
        BindMember("tekst", &DBRow::tekst);
        BindMember("fra", &DBRow::fra);
    }
    DBRow* RowRecord() override { return &record; }
    // Adds up a column as the C API loop does, so that both readings touch the data they fetched.
    void OnRow(DBRow* row) override { sum += row->count; }
    DBRow record;
    long long sum = 0;
};

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Gives both sides the same data, worked out from i alone. The day stays within 1 to 28, valid in
// any month: i = 27 gives 28 and i = 28 gives 1 again.
void Fill(DBRow& r, int i)
{
    r.id = static_cast<unsigned>(i + 1);
    r.count = i % 97;
    std::snprintf(r.tekst, sizeof r.tekst, "row %d", i);
    r.fra.year = 2006;
    r.fra.month = 3;
    r.fra.day = static_cast<unsigned short>(1 + i % 28);
    r.fra.hour = static_cast<unsigned short>(i % 24);
}

void ThroughBroker(double& insertRate, double& readRate)
{
    {
        SQLBroker create;
        create.Execute("CREATE TABLE BenchRow (id INTEGER, count INTEGER, tekst TEXT(50), fra DATETIME)");
    }
    RowBroker broker;
    auto start = std::chrono::steady_clock::now();
    // One transaction holds all the inserts. Without it SQLite would commit after each row and the
    // rate would mostly measure commits. The commit is inside the timed stretch, here and in
    // ThroughCApi.
    GetODBCConnection()->BeginTransaction();
    DBRow row;
    for (int i = 0; i < Rows; ++i) {
        Fill(row, i);
        broker.Insert(&row);
    }
    GetODBCConnection()->Commit();
    insertRate = Rows / Seconds(start);
    start = std::chrono::steady_clock::now();
    broker.AutoSelect(nullptr, nullptr, 0);
    readRate = Rows / Seconds(start);
}

void ThroughCApi(const std::string& file, double& insertRate, double& readRate)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // The same journal mode that OpenBenchDatabase sets on its ODBC path, so that the figures can
    // be compared.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE BenchRow (id INTEGER, count INTEGER, tekst TEXT(50), fra DATETIME)",
                 nullptr, nullptr, nullptr);
    auto start = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO BenchRow (id, count, tekst, fra) VALUES (?, ?, ?, ?)", -1, &insert,
                       nullptr);
    DBRow row;
    char stamp[64]; // room for any field values, so the format cannot truncate
    for (int i = 0; i < Rows; ++i) {
        Fill(row, i);
        // The stamp is stored as text, so formatting it here and the sscanf below are part of the
        // measured work; i = 0 gives 2006-03-01 00:00:00.
        std::snprintf(stamp, sizeof stamp, "%04d-%02u-%02u %02u:%02u:%02u", row.fra.year, row.fra.month,
                      row.fra.day, row.fra.hour, row.fra.minute, row.fra.second);
        sqlite3_bind_int64(insert, 1, row.id);
        sqlite3_bind_int(insert, 2, row.count);
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the buffers may be filled anew for
        // the next row.
        sqlite3_bind_text(insert, 3, row.tekst, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 4, stamp, -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        // A statement has to be reset before it can take new values and run again; it is prepared
        // once for all rows.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    insertRate = Rows / Seconds(start);

    start = std::chrono::steady_clock::now();
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT id, count, tekst, fra FROM BenchRow", -1, &select, nullptr);
    long long sum = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
        row.id = static_cast<unsigned>(sqlite3_column_int64(select, 0));
        row.count = sqlite3_column_int(select, 1);
        // strncpy adds no terminator when the source fills the space; the last byte is left out
        // and stays the zero it began with.
        std::strncpy(row.tekst, reinterpret_cast<const char*>(sqlite3_column_text(select, 2)),
                     sizeof row.tekst - 1);
        std::sscanf(reinterpret_cast<const char*>(sqlite3_column_text(select, 3)), "%hd-%hu-%hu %hu:%hu:%hu",
                    &row.fra.year, &row.fra.month, &row.fra.day, &row.fra.hour, &row.fra.minute,
                    &row.fra.second);
        sum += row.count;
    }
    sqlite3_finalize(select);
    readRate = Rows / Seconds(start);
    sqlite3_close(db);
}

} // namespace

int main()
{
    std::string folder = (std::filesystem::temp_directory_path() / "oribast-bench").string();
    std::filesystem::remove_all(folder);
    double insert[2] = {0, 0};
    double read[2] = {0, 0};
    const BenchPath paths[2] = {BenchPath::Odbc, BenchPath::Direct};
    for (int p = 0; p < 2; ++p) {
        if (!OpenBenchDatabase(paths[p], folder)) {
            std::fprintf(stderr, "Can not open database.\n");
            return 1;
        }
        ThroughBroker(insert[p], read[p]);
    }
    // The shared connection is closed before the C API opens its own file. The folder is there by
    // now, made by OpenBenchDatabase; sqlite3_open creates a file but no folder.
    GetODBCConnection()->Close();
    double apiInsert = 0, apiRead = 0;
    ThroughCApi(folder + "/capi.db", apiInsert, apiRead);
    std::printf("%d rows of four columns; C API insert %.0f rows/s, read %.0f rows/s\n", Rows, apiInsert,
                apiRead);
    std::printf("%-22s %14s %8s %14s %8s\n", "broker path", "insert rows/s", "x C API", "read rows/s",
                "x C API");
    // The ratio is the C API's rate over the broker's, so above 1 means the broker is slower:
    // 500,000 against 250,000 rows per second gives 2.00.
    for (int p = 0; p < 2; ++p)
        std::printf("%-22s %14.0f %8.2f %14.0f %8.2f\n", PathName(paths[p]), insert[p], apiInsert / insert[p],
                    read[p], apiRead / read[p]);
    std::filesystem::remove_all(folder);
    return 0;
}
