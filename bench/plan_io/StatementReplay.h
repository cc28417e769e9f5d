#pragma once

#include "platform/broker/StatementRecorder.h"

#include <string>
#include <vector>

struct sqlite3;

// The statements of one step (a save, an open) as the brokers ran them on the direct path.
class StatementLog : public StatementRecorder
{
public:
    struct Statement {
        std::string sql;
        std::vector<RecordedValue> values;
    };
    void Ran(const std::string& sql, const std::vector<RecordedValue>& parameters) override
    {
        statements.push_back({sql, parameters});
    }
    std::vector<Statement> statements;
};

// Records into the log while it lives.
class ScopedRecording
{
public:
    explicit ScopedRecording(StatementLog* log);
    ScopedRecording(const ScopedRecording&) = delete;
    ScopedRecording& operator=(const ScopedRecording&) = delete;
    ~ScopedRecording();
};

struct ReplayFigures {
    double seconds = 0;
    unsigned failed = 0; // statements SQLite refused, as some creation statements must be
    unsigned long long values = 0;
};

// Runs the logged statements through the SQLite C API as well as it can be used: each text
// prepared once, every statement's values bound, every result column read, all in one transaction.
ReplayFigures Replay(sqlite3* db, const StatementLog& log);
