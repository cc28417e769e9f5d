/*
 * Checks that two ways of scoring the same candidates are interchangeable. Random employees and
 * activities are built in a fresh world, their pieces at 10:00 become candidate lists, and both
 * lists go through the plain and the indexed path. Each run uses its own matcher and is flattened
 * into a Scored value, so the comparison covers the entered scores as well as the resulting
 * partners.
 */
#include "AllocationFixture.h"
#include "allocation/ScoreCandidates.h"
#include "allocation/StableMatching.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <vector>

namespace
{
using namespace allocation_fixture;

// The pairs a matcher holds after scoring, both sides' scores and the partners it settles on.
struct Scored {
    // Both score vectors are filled application by application: with 40 requirements, pair (2, 3)
    // sits at index 42. An empty optional marks a pair that was not entered.
    std::vector<std::optional<StableMatching::Score>> proposer;
    std::vector<std::optional<StableMatching::Score>> acceptor;
    std::int64_t solved = 0;
    std::vector<int> partners;
    bool operator==(const Scored&) const = default;
};

Scored Score(int equalPeriods, const ApplicationCandidates& applications,
             const RequirementCandidates& requirements, ScoringPath path)
{
    StableMatching matcher;
    matcher.Init(applications.Count(), requirements.Count());
    ScoreCandidates(equalPeriods, applications, requirements, matcher, path);
    Scored scored;
    for (int a = 1; a <= applications.Count(); ++a)
        for (int b = 1; b <= requirements.Count(); ++b) {
            scored.proposer.push_back(matcher.GetProposerScore(a, b));
            // The acceptor side is addressed with its own index first, hence the swapped
            // arguments; the value still lands at the same index as the proposer's.
            scored.acceptor.push_back(matcher.GetAcceptorScore(b, a));
        }
    scored.solved = matcher.Solve();
    for (int b = 1; b <= requirements.Count(); ++b)
        scored.partners.push_back(matcher.GetPartner(b));
    matcher.Destroy();
    return scored;
}

// Random days of employees and activities whose pieces all cover 10:00: the indexed scoring enters
// exactly the pairs of the plain one, in the same order, with or without equal periods, with few
// competences and with more than the indexed scoring has bits for.
TEST(ScoringPaths, IndexedScoringEntersWhatThePlainScoringEnters)
{
    for (const int competenceCount : {4, 200}) {
        for (unsigned seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(testing::Message() << competenceCount << " competences, seed " << seed);
            // The standard fixes the output of mt19937 for a given seed, so a failing seed can be
            // replayed; pick(n) gives 0 to n - 1.
            std::mt19937 random(seed);
            auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
            AllocationWorld world;
            std::deque<Qualification> competences;
            for (int id = 1; id <= competenceCount; ++id)
                competences.emplace_back(id, id);
            // Draws 0 to 3 competences, or 0 to 8 from the large catalogue; a list may be empty or
            // name a competence twice.
            auto some = [&] {
                std::vector<Qualification*> list;
                for (int k = pick(competenceCount > 63 ? 9 : 4); k > 0; --k)
                    list.push_back(&competences[static_cast<std::size_t>(pick(competenceCount))]);
                return list;
            };
            std::vector<DutyRow*> employees;
            std::vector<Assignment<Resource, Task, Time>*> dutyPieces;
            for (int i = 0; i < 30; ++i) {
                DutyRow* row = world.AddEmployee({});
                row->GetItem()->GetPerson()->GetRequirements().front()->GetAccepted() = some();
                employees.push_back(row);
                // Starts at 6, 8 or 10 and lasts eight hours, so 10:00 lies in the duty even when
                // it is the first moment.
                const int from = 6 + pick(3) * 2;
                Duty* duty = world.AddDuty(row, Span(3, from, from + 8));
                dutyPieces.push_back(FirstApplication(duty).GetAssignments().begin()->second.get());
            }
            std::vector<Assignment<Task, Resource, Time>*> activityPieces;
            for (int t = 0; t < 40; ++t) {
                TaskType* team = world.AddTeam({{}});
                team->GetRequirements().front()->GetAccepted() = some();
                // About one team in five names a single member, so the work team rule also
                // excludes pairs.
                if (pick(5) == 0)
                    team->GetMembers() = {
                        employees[static_cast<std::size_t>(pick(30))]->GetItem()->GetPerson()};
                const int from = 6 + pick(3) * 2;
                // Lasts eight or seven hours: from 8 to 16 can equal a duty's period, from 8 to 15
                // cannot, which gives the equal-periods setting pairs to keep and pairs to drop.
                Activity* activity =
                    world.AddActivity(world.RowOf(world.AddTask(team)), Span(3, from, from + 8 - pick(2)));
                activityPieces.push_back(FirstRequirement(activity).GetAssignments().begin()->second.get());
            }
            ApplicationCandidates applications;
            RequirementCandidates requirements;
            ASSERT_EQ(BuildApplicationCandidates(dutyPieces, applications, At(3, 10)), 1);
            ASSERT_EQ(BuildRequirementCandidates(activityPieces, requirements, At(3, 10)), 1);
            for (const int equalPeriods : {0, 1}) {
                const Scored plain = Score(equalPeriods, applications, requirements, ScoringPath::Plain);
                EXPECT_TRUE(plain == Score(equalPeriods, applications, requirements, ScoringPath::Indexed))
                    << "equal periods " << equalPeriods;
                // Two runs that entered nothing would also compare equal, so the day must produce
                // at least one match.
                EXPECT_NE(plain.solved, 0);
            }
        }
    }
}
} // namespace
