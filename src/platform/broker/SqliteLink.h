#pragma once

#include "platform/broker/SourceLink.h"

#include <memory>
#include <string>

struct sqlite3;

// The embedded file through SQLite's own C API. Statements are prepared once and kept, where the
// SQLite ODBC driver parses a statement again at every execute; the rest follows that driver: its
// lock wait, its synchronous setting and its error texts.
class SqliteLink : public SourceLink
{
public:
    // Opens or creates the file, with write-ahead logging; null where that fails, with the reason
    // where the file is the cause.
    // A file that is there already must be a sound SQLite database, or it is neither opened nor
    // written to: one another program left or a restore cut short is not taken for an empty one.
    static std::unique_ptr<SqliteLink> Open(const std::string& file, std::string& failure);

    explicit SqliteLink(sqlite3* db);
    ~SqliteLink() override;

    std::unique_ptr<SourceStatement> Prepare(const std::string& sql, SourceError& failure) override;
    std::unique_ptr<SourceStatement> Free(const std::string& sql, SourceError& failure) override;
    bool KeepsFreeStatements() const override { return true; }
    SqlTarget Target() const override { return SqlTarget::Sqlite; }
    bool Begin() override;
    bool End(bool commit) override;

private:
    bool Run(const char* sql);

    sqlite3* db_;
};
