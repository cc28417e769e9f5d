#include "StatementReplay.h"

#include <sqlite3.h>

#include <chrono>
#include <unordered_map>

ScopedRecording::ScopedRecording(StatementLog* log)
{
    SetStatementRecorder(log);
}

ScopedRecording::~ScopedRecording()
{
    SetStatementRecorder(nullptr);
}

ReplayFigures Replay(sqlite3* db, const StatementLog& log)
{
    ReplayFigures figures;
    const auto start = std::chrono::steady_clock::now();
    std::unordered_map<std::string, sqlite3_stmt*> prepared;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const StatementLog::Statement& statement : log.statements) {
        auto found = prepared.find(statement.sql);
        if (found == prepared.end()) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v3(db, statement.sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
            found = prepared.emplace(statement.sql, stmt).first;
        }
        sqlite3_stmt* stmt = found->second;
        if (!stmt) {
            ++figures.failed;
            continue;
        }
        int position = 0;
        for (const RecordedValue& value : statement.values) {
            ++position;
            if (value.kind == RecordedValue::Kind::Integer)
                sqlite3_bind_int64(stmt, position, value.integer);
            else if (value.kind == RecordedValue::Kind::Text)
                sqlite3_bind_text(stmt, position, value.text.data(), static_cast<int>(value.text.size()),
                                  SQLITE_STATIC);
            else
                sqlite3_bind_null(stmt, position);
        }
        int rc = 0;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            const int columns = sqlite3_column_count(stmt);
            for (int c = 0; c < columns; ++c) {
                if (sqlite3_column_type(stmt, c) == SQLITE_INTEGER)
                    figures.values += static_cast<unsigned long long>(sqlite3_column_int64(stmt, c)) & 1;
                else if (sqlite3_column_text(stmt, c))
                    figures.values += static_cast<unsigned long long>(sqlite3_column_bytes(stmt, c)) & 1;
            }
        }
        if (rc != SQLITE_DONE) ++figures.failed;
        sqlite3_reset(stmt);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    for (auto& [sql, stmt] : prepared)
        sqlite3_finalize(stmt);
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return figures;
}
