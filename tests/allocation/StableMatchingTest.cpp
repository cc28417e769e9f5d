#include "allocation/StableMatching.h"

#include <gtest/gtest.h>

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
} // namespace
