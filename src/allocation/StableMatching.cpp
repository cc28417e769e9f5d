#include "allocation/StableMatching.h"

#include <algorithm>
#include <cstddef>

void StableMatching::Init(int proposers, int acceptors)
{
    nA_ = std::max(proposers, 0);
    nB_ = std::max(acceptors, 0);
    size_ = std::max(nA_, nB_);
    proposerPreferences_.assign(static_cast<std::size_t>(nA_) + 1, {});
    acceptorPreferences_.assign(static_cast<std::size_t>(nB_) + 1, {});
    proposersEntered_ = acceptorsEntered_ = false;
    lists_.assign(static_cast<std::size_t>(nA_) + 1, {});
    ranks_.assign(static_cast<std::size_t>(nB_) + 1, {});
    next_.assign(static_cast<std::size_t>(nA_) + 1, 0);
    partner_.assign(static_cast<std::size_t>(size_) + 1, 0);
}

// A preference of an index outside its side counts as entered but takes no part.
void StableMatching::AddProposerPreference(int proposer, int acceptor, Score score)
{
    proposersEntered_ = true;
    if (proposer >= 1 && proposer <= nA_)
        proposerPreferences_[static_cast<std::size_t>(proposer)].emplace_back(score + acceptor, acceptor);
}

void StableMatching::AddAcceptorPreference(int acceptor, int proposer, Score score)
{
    acceptorsEntered_ = true;
    if (acceptor >= 1 && acceptor <= nB_)
        acceptorPreferences_[static_cast<std::size_t>(acceptor)].emplace_back(score + proposer, proposer);
}

StableMatching::Preferences StableMatching::Kept(Preferences entered)
{
    std::stable_sort(entered.begin(), entered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Preferences kept;
    kept.reserve(entered.size());
    for (const auto& entry : entered) {
        if (!kept.empty() && kept.back().first == entry.first)
            kept.back() = entry;
        else
            kept.push_back(entry);
    }
    return kept;
}

std::optional<StableMatching::Score> StableMatching::ScoreIn(const std::vector<Preferences>& preferences,
                                                             int own, int other)
{
    if (own < 1 || own >= static_cast<int>(preferences.size())) return std::nullopt;
    for (const auto& [key, index] : Kept(preferences[static_cast<std::size_t>(own)]))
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

int StableMatching::Rank(int acceptor, int proposer) const
{
    const auto& ranked = ranks_[static_cast<std::size_t>(acceptor)];
    const auto it = std::lower_bound(ranked.begin(), ranked.end(), std::pair<int, int>(proposer, 0));
    return it != ranked.end() && it->first == proposer ? it->second : size_ + 1;
}

std::int64_t StableMatching::Solve()
{
    if (!proposersEntered_ || !acceptorsEntered_) return 0;

    for (int acceptor = 1; acceptor <= nB_; ++acceptor) {
        const Preferences preferences = Kept(acceptorPreferences_[static_cast<std::size_t>(acceptor)]);
        auto& ranked = ranks_[static_cast<std::size_t>(acceptor)];
        // Ascending keys count down from the list's length: a proposer ranked twice keeps the
        // better rank, which its higher key gave it last.
        int rank = static_cast<int>(preferences.size());
        for (const auto& entry : preferences) {
            if (entry.second >= 1 && entry.second <= nA_) ranked.emplace_back(entry.second, rank);
            --rank;
        }
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::pair<int, int>> best;
        best.reserve(ranked.size());
        for (const auto& entry : ranked) {
            if (!best.empty() && best.back().first == entry.first)
                best.back().second = entry.second;
            else
                best.push_back(entry);
        }
        ranked = std::move(best);
    }
    for (int proposer = 1; proposer <= nA_; ++proposer) {
        const Preferences preferences = Kept(proposerPreferences_[static_cast<std::size_t>(proposer)]);
        std::vector<int>& list = lists_[static_cast<std::size_t>(proposer)];
        list.reserve(preferences.size());
        for (auto it = preferences.rbegin(); it != preferences.rend(); ++it)
            list.push_back(it->second);
    }

    for (int i = 1; i <= nA_; ++i) {
        int cur = i;
        while (cur != 0) {
            const std::vector<int>& list = lists_[static_cast<std::size_t>(cur)];
            const int position = ++next_[static_cast<std::size_t>(cur)];
            if (position > nB_ || position > static_cast<int>(list.size())) break;
            const int a = list[static_cast<std::size_t>(position - 1)];
            if (a < 1 || a > nB_) break;
            const int held = partner_[static_cast<std::size_t>(a)];
            if (Rank(a, held) > Rank(a, cur)) {
                partner_[static_cast<std::size_t>(a)] = cur;
                cur = held;
            }
        }
    }

    std::int64_t sum = 0;
    for (int a = 1; a <= size_; ++a)
        sum += partner_[static_cast<std::size_t>(a)];
    return sum;
}

void StableMatching::Destroy()
{
    proposerPreferences_.clear();
    acceptorPreferences_.clear();
    proposersEntered_ = acceptorsEntered_ = false;
    lists_.clear();
    ranks_.clear();
    next_.clear();
    partner_.clear();
    size_ = nA_ = nB_ = 0;
}
