#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A parameter value as the data source stores it.
struct RecordedValue {
    enum class Kind { Null, Integer, Text };
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    std::string text;
};

// A measuring seam: while a recorder is set, every statement a broker runs is told to it just
// before it runs, with the text the data source gets and the values of its parameters. Nothing
// but benchmarks and tests set one.
class StatementRecorder
{
public:
    virtual ~StatementRecorder() = default;
    virtual void Ran(const std::string& sql, const std::vector<RecordedValue>& parameters) = 0;
};

// Null stops the recording.
void SetStatementRecorder(StatementRecorder* recorder);
StatementRecorder* ActiveStatementRecorder();
