#pragma once

#include <memory>
#include <string>
#include <vector>

class SourceStatement;

// The free statements one broker keeps, by text, so that running a text again skips preparing it.
// A statement is taken out while it runs, so a nested run of the same text prepares its own; the
// least recently used goes when too many are kept. Everything goes with a new connection.
class StatementCache
{
public:
    StatementCache();
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;
    ~StatementCache();

    // The kept statement of the text on the connection of the generation, or null.
    std::unique_ptr<SourceStatement> Take(const std::string& text, unsigned generation);
    void Give(const std::string& text, unsigned generation, std::unique_ptr<SourceStatement> statement);
    void Clear();

    static constexpr std::size_t Kept = 16;

private:
    struct Entry {
        std::string text;
        std::unique_ptr<SourceStatement> statement;
    };
    void Follow(unsigned generation);

    std::vector<Entry> entries_; // the most recently used first
    unsigned generation_ = 0;
};
