#pragma once

#include "platform/broker/SourceStatement.h"

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A prepared SQLite statement. Execute binds the parameter slots' values and takes the first step;
// each fetched row is copied into the column slots as the SQLite ODBC driver would convert it.
class SqliteStatement : public SourceStatement
{
public:
    // A null statement (text of blanks only) runs and gives no rows.
    SqliteStatement(sqlite3* db, sqlite3_stmt* stmt);
    ~SqliteStatement() override;

    void BindParameter(unsigned position, SlotKind kind, unsigned size, ValueSlot& slot) override;
    bool Execute() override;
    unsigned Columns() override;
    std::string ColumnName(unsigned column) override;
    void BindColumn(unsigned column, SlotKind kind, ValueSlot& slot) override;
    Fetched Fetch() override;
    void Close() override;
    SourceError Failure() override { return failure_; }
    long long RowsWritten() override;

    // The failure SQLite reports for its last call, in the driver's words.
    static SourceError LastFailure(sqlite3* db);

private:
    struct Bound {
        SlotKind kind = SlotKind::Signed;
        ValueSlot* slot = nullptr;
    };
    // Takes a step: true for a row or the end, false on failure.
    bool Step();
    void CopyRow();

    sqlite3* db_;
    sqlite3_stmt* stmt_;
    std::vector<Bound> parameters_;
    std::vector<Bound> columns_;
    bool rowWaiting_ = false;
    bool done_ = false;
    SourceError failure_;
};
