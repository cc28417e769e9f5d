/*
 * Pins down the parts that decide whether and how strongly an employee and an activity attract
 * each other: the competence priority, the work team and pass filters, the row numbers and the
 * combined score. The priority depends on the order of its two lists, and the score tests rely on
 * this by expecting a different value for each side of a pair. The scoring tests build a
 * one-to-one day, turn its pieces into candidates at a probe time and read the scores from the
 * matcher without solving it.
 */
#include "AllocationFixture.h"
#include "allocation/AllocationFilters.h"
#include "allocation/QualificationPriority.h"
#include "allocation/RowNumbering.h"
#include "allocation/ScoreCandidates.h"
#include "allocation/StableMatching.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace
{
using namespace allocation_fixture;

// The expected values are a sum over the shared competences: position in the first list times ten
// to the power of (position in the second list minus one). For {1, 2, 3} and {3, 1}, competence 1
// gives 1 x 10 and competence 3 gives 3 x 1, together 13. Swapping the lists gives 2 x 1 + 1 x 100
// = 102.
struct PriorityCase {
    std::vector<int> first;
    std::vector<int> second;
    std::int64_t priority;
};

class Priority : public ::testing::TestWithParam<PriorityCase>
{
protected:
    AllocationWorld world;
};

TEST_P(Priority, Values)
{
    const PriorityCase& c = GetParam();
    std::vector<Qualification*> first;
    std::vector<Qualification*> second;
    for (int id : c.first)
        first.push_back(world.Q(id));
    for (int id : c.second)
        second.push_back(world.Q(id));
    EXPECT_EQ(QualificationPriority(&first, &second), c.priority);
}

// X = 1, Y = 2, Z = 3, W = 4.
INSTANTIATE_TEST_SUITE_P(Table, Priority,
                         ::testing::Values(PriorityCase{{1, 2, 3}, {3, 1}, 13},
                                           PriorityCase{{3, 1}, {1, 2, 3}, 102},
                                           PriorityCase{{1, 2}, {2, 1}, 12}, PriorityCase{{1}, {1}, 1},
                                           PriorityCase{{1, 2}, {3, 4}, 0}, PriorityCase{{}, {1}, 0},
                                           PriorityCase{{4, 3, 2}, {1, 1, 1, 1, 1, 2}, 300000}));

TEST(QualificationPriority, MissingListSharesNothing)
{
    std::vector<Qualification*> list;
    EXPECT_EQ(QualificationPriority(nullptr, &list), 0);
    EXPECT_EQ(QualificationPriority(&list, nullptr), 0);
}

TEST(QualificationPriority, LongListsSaturateInsteadOfWrapping)
{
    // A competence at position 30 of the second list: 10^29 does not fit; the priority stays at the
    // cap, positive, and ten thousand times it plus an overlap still fits in 64 bits.
    AllocationWorld world;
    std::vector<Qualification*> first{world.Q(1)};
    // Twenty-nine fillers that the first list lacks push the shared competence to position 30.
    std::vector<Qualification*> second(29, world.Q(2));
    second.push_back(world.Q(1));
    const std::int64_t priority = QualificationPriority(&first, &second);
    EXPECT_EQ(priority, MaxQualificationPriority);
    // A score is 10000 times the priority plus the overlap in minutes; the overlap assumed here is
    // 63,244,800 minutes, or 120 years of 366 days.
    EXPECT_LT(10000 * priority + 60 * 24 * 366 * 120, std::numeric_limits<std::int64_t>::max() / 2);
    // A late position that fits beyond 32 bits is exact and above every ordinary priority.
    std::vector<Qualification*> tenth(9, world.Q(2));
    // Position 10 gives 1 x 10^9, still below the cap and therefore not rounded.
    tenth.push_back(world.Q(1));
    EXPECT_EQ(QualificationPriority(&first, &tenth), 1'000'000'000);
}

TEST(AllocationFilters, WorkTeamComesFromTheNearestTaskWithMembers)
{
    AllocationWorld world;
    DutyRow* e1 = world.AddEmployee({1});
    DutyRow* e2 = world.AddEmployee({1});
    DutyRow* e3 = world.AddEmployee({1});
    TaskType* parentTeam = world.AddTeam({{1}});
    TaskType* childTeam = world.AddTeam({{1}});
    parentTeam->GetMembers() = {e1->GetItem()->GetPerson(), e2->GetItem()->GetPerson()};
    Task* parent = world.AddTask(parentTeam);
    Task* child = world.AddTask(childTeam, parent);
    // The child's team has no members yet, so the parent's list decides. All three employees have
    // the same competence, so membership alone separates them.
    EXPECT_EQ(IsPersonAllowedForTask(e1->GetItem(), child), 1);
    EXPECT_EQ(IsPersonAllowedForTask(e2->GetItem(), child), 1);
    EXPECT_EQ(IsPersonAllowedForTask(e3->GetItem(), child), 0);
    // The child's own members win over the parent's.
    childTeam->GetMembers() = {e3->GetItem()->GetPerson()};
    EXPECT_EQ(IsPersonAllowedForTask(e1->GetItem(), child), 0);
    EXPECT_EQ(IsPersonAllowedForTask(e3->GetItem(), child), 1);
    // A tree without members allows everybody.
    parentTeam->GetMembers().clear();
    childTeam->GetMembers().clear();
    EXPECT_EQ(IsPersonAllowedForTask(e3->GetItem(), child), 1);
}

TEST(AllocationFilters, PassesAndOpenRequirements)
{
    AllocationWorld world;
    DutyRow* employee = world.AddEmployee({1});
    Task* task = world.AddTask(world.AddTeam({{1}}));
    ActivityRow* row = world.RowOf(task);
    // Of the two passes tried, the task takes part in pass 0 only, while the employee's resource
    // takes part in both.
    EXPECT_EQ(PassAdmitsItem(task, 0), 1);
    EXPECT_EQ(PassAdmitsItem(task, 1), 0);
    EXPECT_EQ(PassAdmitsItem(employee->GetItem(), 0), 1);
    EXPECT_EQ(PassAdmitsItem(employee->GetItem(), 1), 1);

    Activity* activity = world.AddActivity(row, Span(3, 8, 12));
    Duty* duty = world.AddDuty(employee, Span(3, 8, 16));
    EXPECT_EQ(IsRequirementOpen(FirstRequirement(activity)), 1);
    model_fixture::Pair(FirstRequirement(activity), FirstApplication(duty), Span(3, 9, 10));
    // One paired hour out of four closes the whole requirement, even though 08:00-09:00 and
    // 10:00-12:00 are still unfilled. The duty application stays open after the same pairing, so
    // its remaining hours can serve other activities.
    EXPECT_EQ(IsRequirementOpen(FirstRequirement(activity)), 0);
    EXPECT_EQ(IsRequirementOpen(FirstApplication(duty)), 1);
}

TEST(RowNumbering, TasksDepthFirstResourcesInListOrder)
{
    AllocationWorld world;
    TaskType* team = world.AddTeam({{1}});
    Task* a = world.AddTask(team);
    Task* a1 = world.AddTask(team, a);
    Task* a11 = world.AddTask(team, a1);
    Task* a2 = world.AddTask(team, a);
    Task* b = world.AddTask(team);
    NumberTasks(world.plan->GetActivitySchema().GetStructure());
    EXPECT_EQ(a->GetSequence(), 1);
    EXPECT_EQ(a1->GetSequence(), 2);
    // Numbers start at 1 and a subtree is finished before the next sibling: a11 gets 3 ahead of
    // a2.
    EXPECT_EQ(a11->GetSequence(), 3);
    EXPECT_EQ(a2->GetSequence(), 4);
    EXPECT_EQ(b->GetSequence(), 5);

    DutyRow* e1 = world.AddEmployee({1});
    DutyRow* e2 = world.AddEmployee({1});
    // A number left over from before must be overwritten, not kept or counted on from.
    e1->GetItem()->SetSequence(9);
    NumberResources(world.plan->GetDutySchema().GetStructure());
    EXPECT_EQ(e1->GetItem()->GetSequence(), 1);
    EXPECT_EQ(e2->GetItem()->GetSequence(), 2);
}
struct ScoreCase {
    const char* name;
    std::vector<int> employee;
    std::vector<int> accepted;
    // When not, the work team lists another employee only.
    bool member;
    int equalPeriods;
    // Against a duty from 08:00 to 16:00 on the same day.
    Range<Time> activity;
    // Score on the employee's side, the proposer; scoreB is the activity's side. An empty value
    // means the pair was not entered at all, which differs from a score of zero.
    std::optional<StableMatching::Score> scoreA;
    std::optional<StableMatching::Score> scoreB;
};

class Scoring : public ::testing::TestWithParam<ScoreCase>
{
};

// X = 1, Y = 2, Z = 3, W = 4.
TEST_P(Scoring, EachSideReadsThePriorityFromItsOwnListFirst)
{
    const ScoreCase& c = GetParam();
    AllocationWorld world;
    DutyRow* employee = world.AddEmployee({});
    for (int id : c.employee)
        employee->GetItem()->GetPerson()->GetRequirements().front()->GetAccepted().push_back(world.Q(id));
    Duty* duty = world.AddDuty(employee, Span(3, 8, 16));
    TaskType* team = world.AddTeam({{}});
    for (int id : c.accepted)
        team->GetRequirements().front()->GetAccepted().push_back(world.Q(id));
    // Exists only to fill the team's member list when the case excludes the employee; it is never
    // handed over as a candidate.
    DutyRow* other = world.AddEmployee({1});
    if (!c.member) team->GetMembers() = {other->GetItem()->GetPerson()};
    Activity* activity = world.AddActivity(world.RowOf(world.AddTask(team)), c.activity);

    // Must lie inside both pieces, or the counts of 1 below fail. The activities in the table
    // start at 08:00 or 10:00, so a piece beginning exactly at the probe counts as well.
    const Time probe = At(3, 10);
    ApplicationCandidates applications;
    RequirementCandidates requirements;
    ASSERT_EQ(BuildApplicationCandidates({FirstApplication(duty).GetAssignments().begin()->second.get()},
                                         applications, probe),
              1);
    ASSERT_EQ(BuildRequirementCandidates({FirstRequirement(activity).GetAssignments().begin()->second.get()},
                                         requirements, probe),
              1);
    StableMatching matcher;
    matcher.Init(1, 1);
    ScoreCandidates(c.equalPeriods, applications, requirements, matcher);
    // The employee's score uses the employee's list first, the activity's score the accepted list
    // first.
    EXPECT_EQ(matcher.GetProposerScore(1, 1), c.scoreA);
    EXPECT_EQ(matcher.GetAcceptorScore(1, 1), c.scoreB);
    matcher.Destroy();
}

// OutsideTheWorkTeam and EqualPeriodsRequiredButDifferent each change one condition of
// SharedFirstOnBothLists, so that condition alone removes the score. When equal periods are met,
// eight hours give 480 + 10000 x 1 = 10480.
INSTANTIATE_TEST_SUITE_P(
    Pairs, Scoring,
    ::testing::Values(
        // Four hours of overlap: 240 + 10000 x 13 and 240 + 10000 x 102.
        ScoreCase{"WorkedExample", {1, 2, 3}, {3, 1}, true, 0, Span(3, 10, 14), 130240, 1020240},
        ScoreCase{"SharedFirstOnBothLists", {1}, {1}, true, 0, Span(3, 8, 12), 10240, 10240},
        ScoreCase{"NothingShared", {1, 2}, {3, 4}, true, 0, Span(3, 10, 14), std::nullopt, std::nullopt},
        ScoreCase{"OutsideTheWorkTeam", {1}, {1}, false, 0, Span(3, 8, 12), std::nullopt, std::nullopt},
        ScoreCase{"EqualPeriodsRequiredButDifferent",
                  {1},
                  {1},
                  true,
                  1,
                  Span(3, 8, 12),
                  std::nullopt,
                  std::nullopt},
        ScoreCase{"EqualPeriodsRequiredAndMet", {1}, {1}, true, 1, Span(3, 8, 16), 10480, 10480}),
    [](const ::testing::TestParamInfo<ScoreCase>& info) { return info.param.name; });

} // namespace
