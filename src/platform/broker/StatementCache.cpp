#include "platform/broker/StatementCache.h"

#include "platform/broker/SourceStatement.h"

StatementCache::StatementCache() = default;

StatementCache::~StatementCache() = default;

void StatementCache::Follow(unsigned generation)
{
    if (generation == generation_) return;
    entries_.clear();
    generation_ = generation;
}

std::unique_ptr<SourceStatement> StatementCache::Take(const std::string& text, unsigned generation)
{
    Follow(generation);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->text != text) continue;
        std::unique_ptr<SourceStatement> statement = std::move(it->statement);
        entries_.erase(it);
        return statement;
    }
    return nullptr;
}

void StatementCache::Give(const std::string& text, unsigned generation,
                          std::unique_ptr<SourceStatement> statement)
{
    Follow(generation);
    entries_.insert(entries_.begin(), Entry{text, std::move(statement)});
    if (entries_.size() > Kept) entries_.pop_back();
}

void StatementCache::Clear()
{
    entries_.clear();
}
