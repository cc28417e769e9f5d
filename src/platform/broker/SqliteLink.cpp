#include "platform/broker/SqliteLink.h"

#include "platform/broker/SqliteStatement.h"

#include <sqlite3.h>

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

} // namespace

std::unique_ptr<SqliteLink> SqliteLink::Open(const std::string& file)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, LockWaitMilliseconds);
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
