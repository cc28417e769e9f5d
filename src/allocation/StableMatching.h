#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// Deferred acceptance between two numbered groups (from 1): proposers offer in the order of their
// own preferences, acceptors keep the best offer so far. A preference is keyed by its score plus
// the other side's index, so on equal scores the higher index is preferred; an equal key
// replaces the preference entered before it. Use: Init, the preferences, Solve once, the
// partners, Destroy. A matcher may be used again after Destroy; it keeps its storage, so a run of
// many probes does not ask for memory at every one.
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
    // Forgets the preferences and the partners.
    void Destroy();

    // The score the proposer gave the acceptor, or the acceptor the proposer; none when no
    // preference was entered for that pair.
    std::optional<Score> GetProposerScore(int proposer, int acceptor) const;
    std::optional<Score> GetAcceptorScore(int acceptor, int proposer) const;

    int GetProposerCount() const { return nA_; }
    int GetAcceptorCount() const { return nB_; }
    // The proposer the acceptor holds, 0 for none.
    int GetPartner(int acceptor) const { return partner_[static_cast<std::size_t>(acceptor)]; }

private:
    // One preference of an owner for the other side's index, with its place in the order entered.
    struct Entry {
        Score key;
        int owner;
        int other;
        int entered;
    };
    // The preferences of one side grouped by owner, each group ascending by key and holding of
    // equal keys only the one entered last; group o is [from[o], from[o] + count[o]).
    struct Groups {
        std::vector<Entry> entries;
        std::vector<Entry> sorted;
        std::vector<int> from;
        std::vector<int> count;
        void Build(int owners);
    };

    static std::optional<Score> ScoreIn(const std::vector<Entry>& entries, int own, int other);
    // 1 best; size + 1 for unranked and nobody.
    int Rank(int acceptor, int proposer) const;

    Groups proposers_;
    Groups acceptors_;
    bool proposersEntered_ = false;
    bool acceptorsEntered_ = false;
    // Per acceptor, from ranked_[acceptors_.from[a]], the proposers it ranked with their best rank,
    // by proposer; rankedCount_[a] of them.
    std::vector<std::pair<int, int>> ranked_;
    std::vector<int> rankedCount_;
    // Per proposer the number of list positions it has proposed to.
    std::vector<int> next_;
    std::vector<int> partner_;
    int size_ = 0;
    int nA_ = 0;
    int nB_ = 0;
};
