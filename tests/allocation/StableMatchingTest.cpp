#include "allocation/StableMatching.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace
{
struct Preference {
    int from;
    int to;
    StableMatching::Score score;
};

struct MatchingCase {
    const char* name;
    int nA;
    int nB;
    std::vector<Preference> proposers;
    std::vector<Preference> acceptors;
    std::int64_t solved;
    // Partner of acceptor 1, 2, ...
    std::vector<int> partners;
};

class MatchingTable : public ::testing::TestWithParam<MatchingCase>
{
};

TEST_P(MatchingTable, PartnersAndSum)
{
    const MatchingCase& c = GetParam();
    StableMatching matcher;
    matcher.Init(c.nA, c.nB);
    for (const Preference& p : c.proposers)
        matcher.AddProposerPreference(p.from, p.to, p.score);
    for (const Preference& p : c.acceptors)
        matcher.AddAcceptorPreference(p.from, p.to, p.score);
    EXPECT_EQ(matcher.Solve(), c.solved);
    ASSERT_EQ(matcher.GetAcceptorCount(), static_cast<int>(c.partners.size()));
    for (int a = 1; a <= c.nB; ++a)
        EXPECT_EQ(matcher.GetPartner(a), c.partners[static_cast<std::size_t>(a - 1)]) << "acceptor " << a;
    matcher.Destroy();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MatchingTable,
    ::testing::Values(
        // The worked example: acceptor 1 takes proposer 2, acceptor 2 proposer 1.
        MatchingCase{"TwoByTwo",
                     2,
                     2,
                     {{1, 1, 500}, {1, 2, 700}, {2, 1, 600}, {2, 2, 600}},
                     {{1, 1, 500}, {1, 2, 900}, {2, 1, 800}, {2, 2, 100}},
                     3,
                     {2, 1}},
        // Keys 601+1 and 600+2 collide: the later entry replaces the first, so proposer 1 never
        // proposes to acceptor 1, although acceptor 1 ranks it best.
        MatchingCase{
            "ReplacedEntry", 1, 2, {{1, 1, 601}, {1, 2, 600}}, {{1, 1, 900}, {2, 1, 100}}, 1, {0, 1}},
        MatchingCase{"NoPreferences", 2, 2, {}, {}, 0, {0, 0}},
        // Proposers only: no acceptor entered anything, so nothing is computed.
        MatchingCase{"AcceptorsSilent", 2, 1, {{1, 1, 10}, {2, 1, 20}}, {}, 0, {0}},
        // Three proposers for one acceptor: its best-ranked proposer wins.
        MatchingCase{"ThreeForOne",
                     3,
                     1,
                     {{1, 1, 10}, {2, 1, 10}, {3, 1, 10}},
                     {{1, 1, 5}, {1, 2, 50}, {1, 3, 7}},
                     2,
                     {2}},
        // An acceptor never takes a proposer it did not rank.
        MatchingCase{"UnrankedRefused", 1, 1, {{1, 1, 10}}, {{1, 2, 10}}, 0, {0}},
        // Equal scores: the higher acceptor index comes first in the proposer's list.
        MatchingCase{"TieToHigherIndex", 1, 2, {{1, 1, 40}, {1, 2, 40}}, {{1, 1, 1}, {2, 1, 1}}, 1, {0, 1}},
        // Negative scores order as signed numbers.
        MatchingCase{"NegativeScores", 2, 1, {{1, 1, -5}, {2, 1, -5}}, {{1, 1, -100}, {1, 2, -3}}, 2, {2}},
        // Scores far beyond 32 bits keep their order.
        MatchingCase{"WideScores",
                     2,
                     1,
                     {{1, 1, 1}, {2, 1, 1}},
                     {{1, 1, 30'000'000'000'000}, {1, 2, 20'000'000'000'000}},
                     1,
                     {1}}),
    [](const ::testing::TestParamInfo<MatchingCase>& info) { return info.param.name; });

TEST(StableMatching, DisplacedProposerMovesOnAtOnce)
{
    // Proposer 1 holds acceptor 1 until proposer 2, preferred by acceptor 1, displaces it;
    // proposer 1 then takes acceptor 2.
    StableMatching matcher;
    matcher.Init(2, 2);
    matcher.AddProposerPreference(1, 1, 100);
    matcher.AddProposerPreference(1, 2, 50);
    matcher.AddProposerPreference(2, 1, 100);
    matcher.AddAcceptorPreference(1, 1, 10);
    matcher.AddAcceptorPreference(1, 2, 20);
    matcher.AddAcceptorPreference(2, 1, 10);
    EXPECT_EQ(matcher.Solve(), 3);
    EXPECT_EQ(matcher.GetPartner(1), 2);
    EXPECT_EQ(matcher.GetPartner(2), 1);
}

// The matching as the rules state it, with ordered maps of keys and dense tables of ranks and
// lists: what the matcher must give for any preferences.
struct Reference {
    int nA;
    int nB;
    std::map<int, std::map<StableMatching::Score, int>> proposers;
    std::map<int, std::map<StableMatching::Score, int>> acceptors;
    bool proposersEntered = false;
    bool acceptorsEntered = false;

    std::pair<std::int64_t, std::vector<int>> Solve() const
    {
        const int size = std::max(nA, nB);
        std::vector<int> partner(static_cast<std::size_t>(size) + 1, 0);
        if (!proposersEntered || !acceptorsEntered) return {0, partner};
        auto cell = [size](int i, int j) { return static_cast<std::size_t>(i * (size + 1) + j); };
        std::vector<int> rank(cell(size + 1, 0), size + 1);
        for (const auto& [a, keys] : acceptors) {
            int r = static_cast<int>(keys.size());
            for (const auto& [key, p] : keys) {
                if (p >= 1 && p <= nA) rank[cell(a, p)] = r;
                --r;
            }
        }
        // Position 1 holds the highest key; a list may be longer than the other side.
        std::vector<std::vector<int>> list(static_cast<std::size_t>(size) + 1);
        for (const auto& [p, keys] : proposers)
            for (auto it = keys.rbegin(); it != keys.rend(); ++it)
                list[static_cast<std::size_t>(p)].push_back(it->second);
        std::vector<int> next(static_cast<std::size_t>(size) + 1, 0);
        for (int i = 1; i <= nA; ++i)
            for (int cur = i; cur != 0;) {
                const int position = ++next[static_cast<std::size_t>(cur)];
                const auto& own = list[static_cast<std::size_t>(cur)];
                if (position > nB || position > static_cast<int>(own.size())) break;
                const int a = own[static_cast<std::size_t>(position - 1)];
                if (a < 1 || a > nB) break;
                const int held = partner[static_cast<std::size_t>(a)];
                if (rank[cell(a, held)] > rank[cell(a, cur)]) {
                    partner[static_cast<std::size_t>(a)] = cur;
                    cur = held;
                }
            }
        std::int64_t sum = 0;
        for (int a = 1; a <= size; ++a)
            sum += partner[static_cast<std::size_t>(a)];
        return {sum, partner};
    }
};

// Random preferences with colliding keys, pairs entered twice, indexes outside their side and
// sides left silent, one matcher serving case after case: the same partners as the rules give.
TEST(StableMatching, RandomPreferencesMatchAsTheRulesSay)
{
    std::mt19937 random(52);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    StableMatching matcher;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        Reference reference{1 + pick(9), 1 + pick(9), {}, {}};
        matcher.Init(reference.nA, reference.nB);
        const int entries = pick(4) == 0 ? 0 : pick(60);
        const bool narrow = round % 2 == 0;
        for (int k = 0; k < entries; ++k) {
            const bool proposer = pick(2) == 0;
            const int own = pick(12) - 1;
            const int other = pick(12) - 1;
            // Narrow scores make keys collide.
            const StableMatching::Score score = narrow ? pick(4) : pick(20000) - 5000;
            if (proposer) {
                matcher.AddProposerPreference(own, other, score);
                reference.proposersEntered = true;
                if (own >= 1 && own <= reference.nA) reference.proposers[own][score + other] = other;
            } else {
                matcher.AddAcceptorPreference(own, other, score);
                reference.acceptorsEntered = true;
                if (own >= 1 && own <= reference.nB) reference.acceptors[own][score + other] = other;
            }
        }
        const auto [sum, partners] = reference.Solve();
        EXPECT_EQ(matcher.Solve(), sum);
        for (int a = 1; a <= reference.nB; ++a)
            EXPECT_EQ(matcher.GetPartner(a), partners[static_cast<std::size_t>(a)]) << "acceptor " << a;
        matcher.Destroy();
    }
}
} // namespace
