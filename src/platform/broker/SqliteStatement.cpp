#include "platform/broker/SqliteStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

SqliteStatement::SqliteStatement(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(stmt_);
}

SourceError SqliteStatement::LastFailure(sqlite3* db)
{
    const int code = sqlite3_errcode(db) & 0xFF;
    return {code, std::string("HY000: [SQLite]") + sqlite3_errmsg(db) + " (" + std::to_string(code) + ")"};
}

void SqliteStatement::BindParameter(unsigned position, SlotKind kind, unsigned, ValueSlot& slot)
{
    if (parameters_.size() < position) parameters_.resize(position);
    parameters_[position - 1] = {kind, &slot};
}

bool SqliteStatement::Step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) {
        done_ = true;
        return true;
    }
    failure_ = LastFailure(db_);
    done_ = true;
    return false;
}

bool SqliteStatement::Execute()
{
    rowWaiting_ = false;
    done_ = false;
    columns_.clear();
    if (!stmt_) {
        done_ = true;
        return true;
    }
    int position = 0;
    for (const Bound& parameter : parameters_) {
        ++position;
        if (!parameter.slot) continue;
        const ValueSlot& slot = *parameter.slot;
        if (slot.indicator == SlotNull) {
            sqlite3_bind_null(stmt_, position);
        } else if (parameter.kind == SlotKind::Signed || parameter.kind == SlotKind::Unsigned) {
            sqlite3_bind_int64(stmt_, position, StoredInteger(parameter.kind, slot));
        } else {
            sqlite3_bind_text(stmt_, position, slot.text.data(), static_cast<int>(TextLength(slot)),
                              SQLITE_STATIC);
        }
    }
    if (!Step()) return false;
    rowWaiting_ = !done_;
    return true;
}

long long SqliteStatement::RowsWritten()
{
    return db_ ? sqlite3_changes(db_) : 0;
}

unsigned SqliteStatement::Columns()
{
    return stmt_ ? static_cast<unsigned>(sqlite3_column_count(stmt_)) : 0;
}

std::string SqliteStatement::ColumnName(unsigned column)
{
    const char* name = stmt_ ? sqlite3_column_name(stmt_, static_cast<int>(column) - 1) : nullptr;
    return name ? name : "";
}

void SqliteStatement::BindColumn(unsigned column, SlotKind kind, ValueSlot& slot)
{
    if (columns_.size() < column) columns_.resize(column);
    columns_[column - 1] = {kind, &slot};
}

void SqliteStatement::CopyRow()
{
    int column = 0;
    for (const Bound& bound : columns_) {
        const int index = column++;
        if (!bound.slot) continue;
        ValueSlot& slot = *bound.slot;
        const bool null = sqlite3_column_type(stmt_, index) == SQLITE_NULL;
        switch (bound.kind) {
        case SlotKind::Signed:
        case SlotKind::Unsigned: {
            slot.fetchedValue = null ? 0 : sqlite3_column_int64(stmt_, index);
            slot.indicator = null ? SlotNull : static_cast<std::int64_t>(sizeof(std::int64_t));
            break;
        }
        case SlotKind::Text:
        case SlotKind::Timestamp: {
            slot.binary = sqlite3_column_type(stmt_, index) == SQLITE_BLOB;
            if (null) {
                slot.indicator = SlotNull;
                break;
            }
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
            const auto length = static_cast<std::size_t>(sqlite3_column_bytes(stmt_, index));
            const std::size_t room = slot.text.size() >= 2 ? slot.text.size() - 2 : 0;
            const std::size_t copied = std::min(length, room);
            if (copied) std::memcpy(slot.text.data(), text, copied);
            if (!slot.text.empty()) slot.text[copied] = '\0';
            slot.indicator = static_cast<std::int64_t>(length);
            break;
        }
        }
    }
}

SourceStatement::Fetched SqliteStatement::Fetch()
{
    if (rowWaiting_) {
        rowWaiting_ = false;
    } else {
        if (done_) return Fetched::End;
        if (!Step()) return Fetched::Failed;
        if (done_) return Fetched::End;
    }
    CopyRow();
    return Fetched::Row;
}

void SqliteStatement::Close()
{
    if (stmt_) sqlite3_reset(stmt_);
    rowWaiting_ = false;
    done_ = false;
}
