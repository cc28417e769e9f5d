#pragma once

#include <cstdint>
#include <optional>
#include <utility>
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
    // Key and the other side's index, in the order entered.
    using Preferences = std::vector<std::pair<Score, int>>;

    // Ascending by key; of equal keys only the one entered last.
    static Preferences Kept(Preferences entered);
    static std::optional<Score> ScoreIn(const std::vector<Preferences>& preferences, int own, int other);
    // 1 best; size + 1 for unranked and nobody.
    int Rank(int acceptor, int proposer) const;

    // Per index of its side (0 unused), the preferences entered.
    std::vector<Preferences> proposerPreferences_;
    std::vector<Preferences> acceptorPreferences_;
    bool proposersEntered_ = false;
    bool acceptorsEntered_ = false;
    // Per proposer its acceptors, most preferred first.
    std::vector<std::vector<int>> lists_;
    // Per acceptor the proposers it ranked with their rank, by proposer.
    std::vector<std::vector<std::pair<int, int>>> ranks_;
    // Per proposer the number of list positions it has proposed to.
    std::vector<int> next_;
    std::vector<int> partner_;
    int size_ = 0;
    int nA_ = 0;
    int nB_ = 0;
};
