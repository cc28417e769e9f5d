#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// Deferred acceptance between two numbered groups (from 1): proposers offer in the order of their
// own preferences, acceptors keep the best offer so far. A preference is keyed by its score plus
// the other side's index, so on equal scores the higher index is preferred; an equal key
// replaces the preference entered before it. Use: Init, the preferences, Solve once, the
// partners, Destroy.
class StableMatching
{
public:
    using Score = std::int64_t;

    StableMatching() = default;
    StableMatching(const StableMatching&) = delete;
    StableMatching& operator=(const StableMatching&) = delete;

    void Init(int proposers, int acceptors);
    void AddProposerPreference(int proposer, int acceptor, Score score);
    void AddAcceptorPreference(int acceptor, int proposer, Score score);
    // The sum of the partners of all acceptors: non-zero when a pair was formed; 0 at once when
    // either side entered no preference.
    std::int64_t Solve();
    // Frees the tables and forgets the preferences.
    void Destroy();

    // The score the proposer gave the acceptor, or the acceptor the proposer; none when no
    // preference was entered for that pair.
    std::optional<Score> GetProposerScore(int proposer, int acceptor) const;
    std::optional<Score> GetAcceptorScore(int acceptor, int proposer) const;

    int GetProposerCount() const { return nA_; }
    int GetAcceptorCount() const { return nB_; }
    // The proposer the acceptor holds, 0 for none.
    int GetPartner(int acceptor) const { return partner_[acceptor]; }

private:
    // Key -> the other side's index.
    using Preferences = std::map<Score, int>;

    static std::optional<Score> ScoreIn(const std::map<int, Preferences>& preferences, int own, int other);

    int& Rank(int acceptor, int proposer) { return rank_[acceptor * (nA_ + 1) + proposer]; }

    std::map<int, Preferences> proposerPreferences_;
    std::map<int, Preferences> acceptorPreferences_;
    // Per proposer its acceptors, most preferred first.
    std::vector<std::vector<int>> lists_;
    // Per acceptor and proposer (0 = nobody) the rank, 1 best; size + 1 for unranked and nobody.
    std::vector<int> rank_;
    // Per proposer the number of list positions it has proposed to.
    std::vector<int> next_;
    std::vector<int> partner_;
    int size_ = 0;
    int nA_ = 0;
    int nB_ = 0;
};
