#include "allocation/StableMatching.h"

#include <algorithm>
#include <cstddef>

void StableMatching::Init(int proposers, int acceptors)
{
    nA_ = std::max(proposers, 0);
    nB_ = std::max(acceptors, 0);
    size_ = std::max(nA_, nB_);
    lists_.assign(static_cast<std::size_t>(nA_) + 1, {});
    next_.assign(static_cast<std::size_t>(nA_) + 1, 0);
    partner_.assign(static_cast<std::size_t>(size_) + 1, 0);
    rank_.assign((static_cast<std::size_t>(nB_) + 1) * (static_cast<std::size_t>(nA_) + 1), size_ + 1);
}

void StableMatching::AddProposerPreference(int proposer, int acceptor, Score score)
{
    proposerPreferences_[proposer][score + acceptor] = acceptor;
}

void StableMatching::AddAcceptorPreference(int acceptor, int proposer, Score score)
{
    acceptorPreferences_[acceptor][score + proposer] = proposer;
}

std::optional<StableMatching::Score> StableMatching::ScoreIn(const std::map<int, Preferences>& preferences,
                                                             int own, int other)
{
    auto list = preferences.find(own);
    if (list == preferences.end()) return std::nullopt;
    for (const auto& [key, index] : list->second)
        if (index == other) return key - other;
    return std::nullopt;
}

std::optional<StableMatching::Score> StableMatching::GetProposerScore(int proposer, int acceptor) const
{
    return ScoreIn(proposerPreferences_, proposer, acceptor);
}

std::optional<StableMatching::Score> StableMatching::GetAcceptorScore(int acceptor, int proposer) const
{
    return ScoreIn(acceptorPreferences_, acceptor, proposer);
}

std::int64_t StableMatching::Solve()
{
    if (proposerPreferences_.empty() || acceptorPreferences_.empty()) return 0;

    for (const auto& [acceptor, preferences] : acceptorPreferences_) {
        if (acceptor < 1 || acceptor > nB_) continue;
        int rank = static_cast<int>(preferences.size());
        for (const auto& entry : preferences) {
            if (entry.second >= 1 && entry.second <= nA_) Rank(acceptor, entry.second) = rank;
            --rank;
        }
    }
    for (const auto& [proposer, preferences] : proposerPreferences_) {
        if (proposer < 1 || proposer > nA_) continue;
        std::vector<int>& list = lists_[proposer];
        for (auto it = preferences.rbegin(); it != preferences.rend(); ++it)
            list.push_back(it->second);
    }

    for (int i = 1; i <= nA_; ++i) {
        int cur = i;
        while (cur != 0) {
            const std::vector<int>& list = lists_[cur];
            const int position = ++next_[cur];
            if (position > nB_ || position > static_cast<int>(list.size())) break;
            const int a = list[position - 1];
            if (a < 1 || a > nB_) break;
            const int held = partner_[a];
            if (Rank(a, held) > Rank(a, cur)) {
                partner_[a] = cur;
                cur = held;
            }
        }
    }

    std::int64_t sum = 0;
    for (int a = 1; a <= size_; ++a)
        sum += partner_[a];
    return sum;
}

void StableMatching::Destroy()
{
    proposerPreferences_.clear();
    acceptorPreferences_.clear();
    lists_.clear();
    rank_.clear();
    next_.clear();
    partner_.clear();
    size_ = nA_ = nB_ = 0;
}
