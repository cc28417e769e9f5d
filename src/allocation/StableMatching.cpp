/*
 * Pairs proposers with acceptors by deferred acceptance: each proposer works down its list, and an
 * acceptor keeps the best offer so far and sends the other proposer on. Init sets the sizes, the
 * Add methods collect preferences, and Solve groups them by owner, ranks proposers for each
 * acceptor and leaves the result in partner_. Indexes start at 1, and 0 means no partner. Solve
 * continues from next_ and partner_ as it finds them, so each run needs a fresh Init.
 */
#include "allocation/StableMatching.h"

#include <algorithm>
#include <cstddef>

namespace
{
std::size_t At(int index)
{
    return static_cast<std::size_t>(index);
}
} // namespace

void StableMatching::Init(int proposers, int acceptors)
{
    nA_ = std::max(proposers, 0);
    nB_ = std::max(acceptors, 0);
    size_ = std::max(nA_, nB_);
    proposers_.entries.clear();
    acceptors_.entries.clear();
    proposersEntered_ = acceptorsEntered_ = false;
    // One slot more than the count, because slot 0 is not used by an index.
    next_.assign(At(nA_) + 1, 0);
    partner_.assign(At(size_) + 1, 0);
}

// A preference of an index outside its side counts as entered but takes no part.
void StableMatching::AddProposerPreference(int proposer, int acceptor, Score score)
{
    proposersEntered_ = true;
    // Only the owner's index is checked here; the other side's is checked in Solve. Adding the
    // other index to the score settles equal scores in favour of the higher index: score 50 for
    // acceptors 3 and 5 gives keys 53 and 55, and 5 is tried first.
    if (proposer >= 1 && proposer <= nA_)
        proposers_.entries.push_back(
            Entry{score + acceptor, proposer, acceptor, static_cast<int>(proposers_.entries.size())});
}

void StableMatching::AddAcceptorPreference(int acceptor, int proposer, Score score)
{
    acceptorsEntered_ = true;
    if (acceptor >= 1 && acceptor <= nB_)
        acceptors_.entries.push_back(
            Entry{score + proposer, acceptor, proposer, static_cast<int>(acceptors_.entries.size())});
}

void StableMatching::Groups::Build(int owners)
{
    // Grouped by owner in the order entered, then each group sorted by key and order entered.
    from.assign(At(owners) + 2, 0);
    count.assign(At(owners) + 1, 0);
    // Counts go one slot ahead so that the running sum turns them into start positions. Owners 1,
    // 2, 1 give from[1] = 0, from[2] = 2 and from[3] = 3.
    for (const Entry& entry : entries)
        ++from[At(entry.owner) + 1];
    for (int o = 1; o <= owners; ++o)
        from[At(o) + 1] += from[At(o)];
    sorted.resize(entries.size());
    // The same array serves as write position while the groups fill, and so ends up holding each
    // group's size.
    std::vector<int>& fill = count;
    for (const Entry& entry : entries)
        sorted[At(from[At(entry.owner)] + fill[At(entry.owner)]++)] = entry;
    for (int o = 1; o <= owners; ++o) {
        const auto first = sorted.begin() + from[At(o)];
        const auto last = first + count[At(o)];
        std::sort(first, last, [](const Entry& a, const Entry& b) {
            return a.key < b.key || (a.key == b.key && a.entered < b.entered);
        });
        // Of equal keys the one entered last stays.
        auto kept = first;
        // Different scores can meet in one key: 20 for index 3 and 21 for index 2 both give 23,
        // and only the later entry survives.
        for (auto it = first; it != last; ++it) {
            if (kept != first && (kept - 1)->key == it->key)
                *(kept - 1) = *it;
            else
                *kept++ = *it;
        }
        // The slots behind the kept entries hold leftovers, so readers must go by count and not by
        // the next group's start.
        count[At(o)] = static_cast<int>(kept - first);
    }
}

// Works on the raw entries with the same rule for equal keys as Build, so it gives answers before
// Solve has run. Subtracting the index from the key gives back the score as entered.
std::optional<StableMatching::Score> StableMatching::ScoreIn(const std::vector<Entry>& entries, int own,
                                                             int other)
{
    // The preferences the owner keeps, ascending by key; the first for the other side's index.
    std::vector<Entry> kept;
    for (const Entry& entry : entries) {
        if (entry.owner != own) continue;
        auto same =
            std::find_if(kept.begin(), kept.end(), [&entry](const Entry& k) { return k.key == entry.key; });
        if (same != kept.end())
            *same = entry;
        else
            kept.push_back(entry);
    }
    std::sort(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    for (const Entry& entry : kept)
        if (entry.other == other) return entry.key - other;
    return std::nullopt;
}

std::optional<StableMatching::Score> StableMatching::GetProposerScore(int proposer, int acceptor) const
{
    return ScoreIn(proposers_.entries, proposer, acceptor);
}

std::optional<StableMatching::Score> StableMatching::GetAcceptorScore(int acceptor, int proposer) const
{
    return ScoreIn(acceptors_.entries, acceptor, proposer);
}

int StableMatching::Rank(int acceptor, int proposer) const
{
    const auto first = ranked_.begin() + acceptors_.from[At(acceptor)];
    const auto last = first + rankedCount_[At(acceptor)];
    // Ranks start at 1, so a pair with rank 0 sorts just before the proposer's own entry and the
    // search lands on it.
    const auto it = std::lower_bound(first, last, std::pair<int, int>(proposer, 0));
    // Lower is better. A proposer the acceptor does not list gets size_ + 1, and so does the 0 of
    // a free acceptor; since Solve asks for a strictly better rank, an unlisted proposer cannot
    // take a free acceptor.
    return it != last && it->first == proposer ? it->second : size_ + 1;
}

std::int64_t StableMatching::Solve()
{
    // Each side needs at least one entered preference, or no pairing is attempted.
    if (!proposersEntered_ || !acceptorsEntered_) return 0;
    proposers_.Build(nA_);
    acceptors_.Build(nB_);

    // Ascending keys count down from the number kept: a proposer ranked twice keeps the better
    // rank, which its higher key gave it last.
    ranked_.resize(acceptors_.sorted.size());
    rankedCount_.assign(At(nB_) + 1, 0);
    for (int a = 1; a <= nB_; ++a) {
        const int from = acceptors_.from[At(a)];
        const int kept = acceptors_.count[At(a)];
        int n = 0;
        for (int i = 0; i < kept; ++i) {
            const int proposer = acceptors_.sorted[At(from + i)].other;
            // With three kept keys the lowest gets rank 3 and the highest rank 1. As n never runs
            // ahead of i, the writes stay within this acceptor's own slots.
            if (proposer >= 1 && proposer <= nA_) ranked_[At(from + n++)] = {proposer, kept - i};
        }
        const auto first = ranked_.begin() + from;
        std::sort(first, first + n);
        // Sorted by proposer and then rank: the first of each proposer holds its best rank.
        const auto last =
            std::unique(first, first + n, [](const auto& x, const auto& y) { return x.first == y.first; });
        rankedCount_[At(a)] = static_cast<int>(last - first);
    }

    for (int i = 1; i <= nA_; ++i) {
        int cur = i;
        while (cur != 0) {
            // The proposer's list runs from its highest key down.
            const int kept = proposers_.count[At(cur)];
            const int position = ++next_[At(cur)];
            // A proposer that has used up its list stays without a partner.
            if (position > nB_ || position > kept) break;
            // Position 1 reads the last kept slot, which has the highest key.
            const int a = proposers_.sorted[At(proposers_.from[At(cur)] + kept - position)].other;
            if (a < 1 || a > nB_) break;
            const int held = partner_[At(a)];
            // On a swap the displaced proposer becomes cur and goes on from its own next choice;
            // taking a free acceptor sets cur to 0 and ends the chain. A refused proposer simply
            // tries its next one.
            if (Rank(a, held) > Rank(a, cur)) {
                partner_[At(a)] = cur;
                cur = held;
            }
        }
    }

    // Adds up the matched proposers' indexes, not the pairs: partners 1 and 3 give 4, and 0 means
    // nobody was matched.
    std::int64_t sum = 0;
    for (int a = 1; a <= size_; ++a)
        sum += partner_[At(a)];
    return sum;
}

// Sets the sizes to 0, so every later preference is out of range and ignored until Init is called
// again.
void StableMatching::Destroy()
{
    proposers_.entries.clear();
    acceptors_.entries.clear();
    proposersEntered_ = acceptorsEntered_ = false;
    next_.clear();
    partner_.clear();
    size_ = nA_ = nB_ = 0;
}
