#include "AllocationFixture.h"
#include "allocation/AllocationPass.h"
#include "allocation/DayCollection.h"
#include "allocation/RowNumbering.h"
#include "commands/assignments/AssignmentChangeRecord.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/TheList.h"
#include "core/catalogues/Turnus.h"
#include "core/catalogues/TurnusCalculator.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
using namespace allocation_fixture;

// One duty application free 08:00-12:00, two requirements free 10:00-11:00 and 14:00-16:00.
class ProbeExample : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DutyRow* employee = world.AddEmployee({1});
        ActivityRow* row = world.RowOf(world.AddTask(world.AddTeam({{1}})));
        duty = world.AddDuty(employee, Span(3, 8, 12));
        early = world.AddActivity(row, Span(3, 10, 11));
        late = world.AddActivity(row, Span(3, 14, 16));
        applications = {&FirstApplication(duty)};
        requirements = {&FirstRequirement(early), &FirstRequirement(late)};
    }

    std::optional<Time> Probe(const Range<Time>& interval, int timeSlice = 15)
    {
        std::vector<DutyPiece*> dutyPieces;
        std::vector<ActivityPiece*> requirementPieces;
        return FindProbe(applications, requirements, interval, timeSlice, dutyPieces, requirementPieces);
    }

    AllocationWorld world;
    Duty* duty = nullptr;
    Activity* early = nullptr;
    Activity* late = nullptr;
    DutyApplicationList applications;
    ActivityRequirementList requirements;
};

TEST_F(ProbeExample, WorkedExampleProbes)
{
    struct Row {
        Range<Time> interval;
        std::optional<Time> probe;
    };
    const Row rows[] = {
        {Range<Time>(At(3, 0), At(4, 0)), At(3, 11, 50)},
        {Range<Time>(At(3, 0), At(3, 11, 50)), At(3, 10, 12)},
        {Range<Time>(At(3, 11, 50), At(4, 0)), At(3, 13, 27)},
        // 11:50-13:27 holds no requirement piece, 13:27-24:00 no duty piece.
        {Range<Time>(At(3, 11, 50), At(3, 13, 27)), std::nullopt},
        {Range<Time>(At(3, 13, 27), At(4, 0)), std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Probe(row.interval), row.probe)
            << row.interval.From().GetHour() << ":" << row.interval.From().GetMinute();
}

TEST_F(ProbeExample, AfterThePairTheHalfBeyondTheProbeIsTheSame)
{
    model_fixture::Pair(FirstRequirement(early), FirstApplication(duty), Span(3, 10, 11));
    EXPECT_EQ(Probe(Range<Time>(At(3, 11, 50), At(4, 0))), At(3, 13, 27));
}

TEST_F(ProbeExample, TimeSliceKeepsBothEnds)
{
    // 25 minutes can never leave 15 to both ends.
    EXPECT_EQ(Probe(Range<Time>(At(3, 10, 20), At(3, 10, 45))), std::nullopt);
    // With a slice of 60 minutes the probe 10:12 of 00:00-11:50 is still possible, with 120 not.
    EXPECT_EQ(Probe(Range<Time>(At(3, 0), At(3, 11, 50)), 60), At(3, 10, 12));
    EXPECT_EQ(Probe(Range<Time>(At(3, 0), At(3, 11, 50)), 120), std::nullopt);
}

TEST(DayCollection, WhoTakesPartOnADay)
{
    AllocationWorld world;
    DutyRow* first = world.AddEmployee({1});
    DutyRow* second = world.AddEmployee({1});
    DutyRow* absent = world.AddEmployee({1});
    ActivityRow* row = world.RowOf(world.AddTask(world.AddTeam({{1}})));
    world.AddVacancy(absent, Span(4, 7, 9));
    Duty* night = world.AddDuty(first, Range<Time>(At(3, 22), At(4, 6)));
    Duty* day = world.AddDuty(first, Span(4, 8, 16));
    Duty* other = world.AddDuty(second, Span(4, 8, 16));
    world.AddDuty(absent, Span(4, 8, 16));
    // Touches the day's midnight only.
    Duty* evening = world.AddDuty(second, Range<Time>(At(3, 20), At(4, 0)));
    Activity* open = world.AddActivity(row, Span(4, 8, 12));
    Activity* assigned = world.AddActivity(row, Span(4, 13, 15));
    model_fixture::Pair(FirstRequirement(assigned), FirstApplication(other), Span(4, 13, 14));

    DutyApplicationList applications;
    CollectDayApplications(world.plan->GetDutySchema(), At(4, 0), 0, applications);
    // Row by row; within a row the later duty first; the night duty belongs to both its days.
    EXPECT_EQ(applications, (DutyApplicationList{&FirstApplication(day), &FirstApplication(night),
                                                 &FirstApplication(other)}));
    applications.clear();
    CollectDayApplications(world.plan->GetDutySchema(), At(3, 0), 0, applications);
    EXPECT_EQ(applications, (DutyApplicationList{&FirstApplication(night), &FirstApplication(evening)}));

    ActivityRequirementList requirements;
    CollectDayRequirements(world.plan->GetActivitySchema(), At(4, 0), 0, requirements);
    EXPECT_EQ(requirements, ActivityRequirementList{&FirstRequirement(open)});
    requirements.clear();
    CollectDayRequirements(world.plan->GetActivitySchema(), At(4, 0), 1, requirements);
    EXPECT_TRUE(requirements.empty());
}
TEST(DayCollection, RotaMovesRowsThroughTheirPositions)
{
    AllocationWorld world;
    DutyRow* first = world.AddEmployee({1});
    DutyRow* second = world.AddEmployee({1});
    DutyRow* third = world.AddEmployee({1});
    Duty* a = world.AddDuty(first, Span(4, 8, 16));
    Duty* b = world.AddDuty(second, Span(4, 8, 16));
    Duty* c = world.AddDuty(third, Span(4, 8, 16));
    // A daily rota of the first two from the plan's first day: on the second day they swap places.
    auto* rota = new Turnus(1, world.window.From(), 1);
    rota->GetMembers() = {first->GetItem()->GetPerson(), second->GetItem()->GetPerson()};
    TheList<Turnus>::Instance().Insert(Row<Turnus>(1, 1), rota);
    NumberResources(world.plan->GetDutySchema().GetStructure());
    BuildRotas(world.plan->GetDutySchema().GetStructure());
    ResetAndRotate(world.window.From());
    DutyApplicationList applications;
    CollectDayApplications(world.plan->GetDutySchema(), At(4, 0), 0, applications);
    EXPECT_EQ(applications,
              (DutyApplicationList{&FirstApplication(a), &FirstApplication(b), &FirstApplication(c)}));
    RotateAll(At(4, 0));
    applications.clear();
    CollectDayApplications(world.plan->GetDutySchema(), At(4, 0), 0, applications);
    EXPECT_EQ(applications,
              (DutyApplicationList{&FirstApplication(b), &FirstApplication(a), &FirstApplication(c)}));
    TheList<Turnus>::Instance().DeleteAll();
    BuildRotas(world.plan->GetDutySchema().GetStructure());
}
// One employee knowing X and Y from 08:00 to 16:00; a short activity from 11:00 to 13:00 that asks
// for Y, which the employee ranks first, and a long one from 08:00 to 16:00 that asks for X. The
// probe of the day is 12:00 and every free piece holds it.
TEST(ProbeSplit, WhenEveryPieceHeldTheProbeTheIntervalIsNotSplit)
{
    AllocationWorld world;
    DutyRow* employee = world.AddEmployee({1, 2});
    Duty* duty = world.AddDuty(employee, Span(3, 8, 16));
    Activity* shortOne = world.AddActivity(world.RowOf(world.AddTask(world.AddTeam({{2}}))), Span(3, 11, 13));
    Activity* longOne = world.AddActivity(world.RowOf(world.AddTask(world.AddTeam({{1}}))), Span(3, 8, 16));
    const DutyApplicationList applications{&FirstApplication(duty)};
    const ActivityRequirementList requirements{&FirstRequirement(shortOne), &FirstRequirement(longOne)};
    std::vector<DutyPiece*> dutyPieces;
    std::vector<ActivityPiece*> requirementPieces;
    ASSERT_EQ(FindProbe(applications, requirements, Range<Time>(At(3, 0), At(4, 0)), 15, dutyPieces,
                        requirementPieces),
              At(3, 12));

    DutyChangeRecord dutyRecord;
    ActivityChangeRecord activityRecord;
    // An empty walk: the pass only probes what it is given.
    AllocationPass pass(world.plan->GetDutySchema(), world.plan->GetActivitySchema(), At(3, 0), At(3, 0), 0,
                        0, dutyRecord, activityRecord, 15);
    pass.AllocateInterval(applications, requirements, Range<Time>(At(3, 0), At(4, 0)));
    EXPECT_EQ(PairedPieces(FirstRequirement(shortOne)), std::vector<Range<Time>>{Span(3, 11, 13)});
    // Split halves would have paired the morning that the employee still has free; no split, no pair.
    EXPECT_TRUE(PairedPieces(FirstRequirement(longOne)).empty());
    EXPECT_EQ(AllPieces(FirstApplication(duty)),
              (std::vector<Range<Time>>{Span(3, 8, 11), Span(3, 11, 13), Span(3, 13, 16)}));
}
} // namespace
