#include "platform/broker/SqliteLink.h"

#include "platform/broker/SqliteStatement.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{

// The SQLite ODBC driver's Timeout of the embedded data source.
constexpr int LockWaitMilliseconds = 5000;

// The driver runs one statement per text; blanks and semicolons may follow it.
bool OnlyOneStatement(const char* tail)
{
    for (; tail && *tail; ++tail)
        if (*tail != ';' && *tail != ' ' && *tail != '\t' && *tail != '\r' && *tail != '\n') return false;
    return true;
}

// What a file that is there is, where it is no SQLite database: its first 16 bytes are the format's
// name. An empty file is an empty database, as SQLite takes it; a file of a few bytes (a copy or a
// restore cut short) holds none, unless its write-ahead log holds what was written last, which the
// quick check then reads.
std::string NotADatabase(const std::string& file)
{
    static const char header[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                    'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    std::ifstream in(file, std::ios::binary);
    if (!in) return "The file " + file + " cannot be read.";
    char first[sizeof header] = {};
    in.read(first, sizeof first);
    const std::streamsize read = in.gcount();
    std::error_code ec;
    const bool logged = std::filesystem::file_size(file + "-wal", ec) > 0 && !ec;
    if (read > 0 && read < static_cast<std::streamsize>(sizeof header)) {
        if (logged) return {};
        return "The file " + file + " is cut short: it holds no database.";
    }
    if (read == 0) return {};
    if (std::memcmp(first, header, sizeof header) != 0)
        return "The file " + file + " is not an SQLite database.";
    return {};
}

// The quick check of the whole file; a file that another program keeps busy is not unsound for it.
std::string FailedCheck(sqlite3* db, const std::string& file)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
    std::string found;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            if (found.empty() && text && std::strcmp(text, "ok") != 0) found = text;
        }
    }
    const std::string message = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    if ((rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED) return {};
    if (rc != SQLITE_DONE && found.empty()) found = message;
    if (found.empty()) return {};
    return "The file " + file + " is damaged: " + found + ".";
}

} // namespace

std::unique_ptr<SqliteLink> SqliteLink::Open(const std::string& file, std::string& failure)
{
    std::error_code ec;
    const bool existed = std::filesystem::exists(file, ec);
    if (existed) {
        failure = NotADatabase(file);
        if (!failure.empty()) return nullptr;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE),
                        nullptr) != SQLITE_OK) {
        // A folder that cannot be written and the like: the program's own message says it.
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, LockWaitMilliseconds);
    if (existed) {
        failure = FailedCheck(db, file);
        if (!failure.empty()) {
            sqlite3_close_v2(db);
            return nullptr;
        }
    }
    auto link = std::make_unique<SqliteLink>(db);
    // As the driver sets it; write-ahead logging lets readers of the shared file go on while this
    // instance writes.
    link->Run("PRAGMA synchronous = NORMAL");
    link->Run("PRAGMA journal_mode=WAL");
    return link;
}

SqliteLink::SqliteLink(sqlite3* db) : db_(db) {}

SqliteLink::~SqliteLink()
{
    // Statements still kept by brokers finalize later; the file closes with the last of them.
    sqlite3_close_v2(db_);
}

bool SqliteLink::Run(const char* sql)
{
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::unique_ptr<SourceStatement> SqliteLink::Prepare(const std::string& sql, SourceError& failure)
{
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()) + 1, SQLITE_PREPARE_PERSISTENT,
                           &stmt, &tail) != SQLITE_OK) {
        failure = SqliteStatement::LastFailure(db_);
        return nullptr;
    }
    if (!OnlyOneStatement(tail)) {
        sqlite3_finalize(stmt);
        failure = {-1, "HY000: [SQLite]only one SQL statement allowed"};
        return nullptr;
    }
    return std::make_unique<SqliteStatement>(db_, stmt);
}

std::unique_ptr<SourceStatement> SqliteLink::Free(const std::string& sql, SourceError& failure)
{
    return Prepare(sql, failure);
}

bool SqliteLink::Begin()
{
    return Run("BEGIN");
}

bool SqliteLink::End(bool commit)
{
    // SQLite has rolled back already (after some failures it does): nothing was committed.
    if (sqlite3_get_autocommit(db_)) return !commit;
    if (commit && Run("COMMIT")) return true;
    // A failed commit would leave the transaction open for whoever comes next.
    Run("ROLLBACK");
    return !commit;
}
