/*
 * Runs the allocation on small plans built by hand and checks who gets which activity, how the
 * pieces are split and what undo and redo leave behind. Most tests fill an AllocationWorld with
 * rows, duties and activities, call Allocate and read the pairs back from the requirements.
 * FollowOnStops instead makes one pair itself and calls AssignFollowingActivities on it. Undo and
 * redo go through the undo registry, which finds the history by the address of the plan, so they
 * have to run while the world is alive.
 */
#include "allocation/AllocateCommand.h"
#include "../commands/EventLog.h"
#include "../commands/PlanDump.h"
#include "AllocationFixture.h"
#include "AllocationRun.h"
#include "allocation/ApplyMatching.h"
#include "commands/composite/PlanChangedEvent.h"
#include "core/framework/CommandStack.h"
#include "core/events/EventBus.h"
#include "core/framework/StatusProgress.h"
#include "core/framework/UndoRegistry.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

namespace
{
using namespace allocation_fixture;

// Succeeds when each paired piece carries the automatic flag and the requirement also passes the
// invariant check. Free pieces are skipped, so a requirement without pairs is judged by the
// invariants alone.
template <class Row, class Other>
::testing::AssertionResult AllPairsAutomatic(const Requirement<Row, Other, Time>& r)
{
    for (const auto& entry : r.GetAssignments())
        if (entry.second->GetPartner() && !entry.second->IsAutomatic())
            return ::testing::AssertionFailure() << "paired piece not automatic";
    return plan_invariants::CheckRequirement(r);
}

// Keeps the last caption and range and counts steps and ends, so that a test can compare the
// progress of a run once it is over.
class RecordingDisplay : public StatusProgressDisplay
{
public:
    void SetProgressText(const char* caption) override { text = caption; }
    void BeginProgress(int lower, int upper) override
    {
        // Both bounds go into one string, so 0 and 42 give "0..42"; a second begin would overwrite
        // the first.
        range = std::to_string(lower) + ".." + std::to_string(upper);
    }
    void StepProgress() override { ++steps; }
    void EndProgress() override { ++ends; }
    std::string text;
    std::string range;
    int steps = 0;
    int ends = 0;
};

// The worked example of the probing: one duty 08:00-12:00, activities 10:00-11:00 and 14:00-16:00.
class WorkedExample : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DutyRow* employee = world.AddEmployee({1});
        // The team asks for competence 1, which the employee has, so only the times decide:
        // 10:00-11:00 lies inside the duty 08:00-12:00, while 14:00-16:00 does not touch it.
        ActivityRow* row = world.RowOf(world.AddTask(world.AddTeam({{1}})));
        duty = world.AddDuty(employee, Span(3, 8, 12));
        early = world.AddActivity(row, Span(3, 10, 11));
        late = world.AddActivity(row, Span(3, 14, 16));
    }

    AllocationWorld world;
    Duty* duty = nullptr;
    Activity* early = nullptr;
    Activity* late = nullptr;
};

TEST_F(WorkedExample, DoUndoRedo)
{
    // Log and first dump come before the run: the log has to hear the event of the first Do, and
    // the dump is the state that undo must restore.
    EventLog log;
    const std::string before = Dump(*world.plan);
    Allocate(world);

    const DutyApplication& application = FirstApplication(duty);
    // The pair cuts the duty's free piece 08:00-12:00 in three: 08:00-10:00 free, 10:00-11:00
    // paired, 11:00-12:00 free. The activity is covered completely and keeps a single piece.
    EXPECT_EQ(AllPieces(application),
              (std::vector<Range<Time>>{Span(3, 8, 10), Span(3, 10, 11), Span(3, 11, 12)}));
    EXPECT_EQ(PairedPieces(application), std::vector<Range<Time>>{Span(3, 10, 11)});
    EXPECT_EQ(AllPieces(FirstRequirement(early)), std::vector<Range<Time>>{Span(3, 10, 11)});
    // The addresses are compared, so the partner has to lie in this very application and not in
    // one with equal times.
    EXPECT_EQ(FirstRequirement(early).GetAssignments().begin()->second->GetPartner()->GetRequirement(),
              &application);
    EXPECT_TRUE(AllPairsAutomatic(application));
    EXPECT_TRUE(AllPairsAutomatic(FirstRequirement(early)));
    EXPECT_TRUE(PairedPieces(FirstRequirement(late)).empty());
    EXPECT_EQ(world.plan->IsDirty(), 1);
    EXPECT_EQ(log.Count<PlanChangedEvent>(), 1);
    const std::string after = Dump(*world.plan);

    GetUndoRegistry().Undo(world.plan.get());
    EXPECT_EQ(Dump(*world.plan), before);
    EXPECT_EQ(world.plan->IsDirty(), 0);
    GetUndoRegistry().Redo(world.plan.get());
    EXPECT_EQ(Dump(*world.plan), after);
    // Do, undo and redo publish one event each, which makes three.
    EXPECT_EQ(log.Count<PlanChangedEvent>(), 3);
    // Ends done: the replaced free pieces belong to the command.
}

TEST_F(WorkedExample, UndoneCommandOwnsWhatItCreated)
{
    const std::string before = Dump(*world.plan);
    Allocate(world);
    GetUndoRegistry().Undo(world.plan.get());
    EXPECT_EQ(Dump(*world.plan), before);
    // The plan goes with the undone command; the sanitizer reports what either leaks.
}

TEST_F(WorkedExample, SecondRunSeesTheFirst)
{
    Allocate(world);
    const std::string once = Dump(*world.plan);
    Allocate(world);
    // Nothing is open any more: the second run changes nothing but is recorded.
    EXPECT_EQ(Dump(*world.plan), once);
    EXPECT_EQ(GetUndoRegistry().Lookup(world.plan.get())->DoneCount(), 2u);
}

// One end time for A's duty and whether A or B is then expected on the activity.
struct PassCase {
    const char* name;
    // End of employee A's duty, which starts at 08:00 like the activity; B works 07:00-17:00 and
    // is ranked higher by the activity.
    int endHour;
    int endMinute;
    bool expectA;
};

class EqualPeriodsFirst : public ::testing::TestWithParam<PassCase>
{
};

TEST_P(EqualPeriodsFirst, WhoGetsTheActivity)
{
    AllocationWorld world;
    DutyRow* a = world.AddEmployee({1});
    // Both employees have the required competence 1, so the choice between them depends on periods
    // and ranking.
    DutyRow* b = world.AddEmployee({2, 1});
    ActivityRow* row = world.RowOf(world.AddTask(world.AddTeam({{1}})));
    // Ending at 16:00, A's duty equals the activity's period 08:00-16:00 and A wins in spite of
    // the lower rank. Ending at 16:01 it is no longer equal, and the higher-ranked B wins.
    world.AddDuty(a, Range<Time>(At(3, 8), At(3, GetParam().endHour, GetParam().endMinute)));
    world.AddDuty(b, Span(3, 7, 17));
    Activity* activity = world.AddActivity(row, Span(3, 8, 16));
    Allocate(world);
    EXPECT_EQ(AssignedPerson(FirstRequirement(activity)),
              (GetParam().expectA ? a : b)->GetItem()->GetPerson());
    EXPECT_TRUE(AllPairsAutomatic(FirstRequirement(activity)));
}

// The case name becomes part of the test name, so it must be unique and consist of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Passes, EqualPeriodsFirst,
                         ::testing::Values(PassCase{"SamePeriod", 16, 0, true},
                                           PassCase{"OneMinuteLonger", 16, 1, false}),
                         [](const ::testing::TestParamInfo<PassCase>& info) { return info.param.name; });

TEST(AllocateCommand, WorkTeamAbsenceAndCompetences)
{
    AllocationWorld world;
    DutyRow* best = world.AddEmployee({1});
    DutyRow* member = world.AddEmployee({1});
    DutyRow* absent = world.AddEmployee({1});
    DutyRow* unskilled = world.AddEmployee({3});
    TaskType* team = world.AddTeam({{1}});
    ActivityRow* row = world.RowOf(world.AddTask(team));
    // The employee called best has the competence and a duty equal to the activity's period; only
    // being left out of this list rules that employee out.
    team->GetMembers() = {member->GetItem()->GetPerson(), absent->GetItem()->GetPerson(),
                          unskilled->GetItem()->GetPerson()};
    // Comes before AddDuty because a duty learns of the absence when it is made. 07:00-09:00
    // covers just the start of the duty 08:00-16:00, and that is enough to rule it out.
    world.AddVacancy(absent, Span(3, 7, 9));
    world.AddDuty(best, Span(3, 8, 16));
    world.AddDuty(member, Span(3, 6, 18));
    world.AddDuty(absent, Span(3, 8, 16));
    world.AddDuty(unskilled, Span(3, 8, 16));
    Activity* activity = world.AddActivity(row, Span(3, 8, 16));
    Allocate(world);
    // The equal periods of pass 1 belong to employees outside the team, absent or without the
    // competence; pass 2 gives the activity to the team member.
    EXPECT_EQ(AssignedPerson(FirstRequirement(activity)), member->GetItem()->GetPerson());
}

// A task with activities Monday to Wednesday and an employee E with duties on all three days.
class FollowOn : public ::testing::Test
{
protected:
    // Builds the plan and also runs the allocation, so a test calls it once and then only reads
    // the result. Days 3 to 5 are Monday to Wednesday; the vacancy on Tuesday is added before the
    // duty it affects.
    void Build(bool absentTuesday)
    {
        e = world.AddEmployee({1});
        f = world.AddEmployee({2, 1});
        ActivityRow* row = world.RowOf(world.AddTask(world.AddTeam({{1}})));
        if (absentTuesday) world.AddVacancy(e, Span(4, 7, 9));
        for (int day = 3; day <= 5; ++day) {
            world.AddDuty(e, Span(day, 8, 16));
            activities.push_back(world.AddActivity(row, Span(day, 8, 16)));
        }
        // F, whom the activities rank higher, works on Tuesday only.
        world.AddDuty(f, Span(4, 8, 16));
        Allocate(world);
    }
    // The person on the activity of the given day, 0 being Monday; null when nobody was assigned.
    // Valid only after Build.
    Person* Assigned(int index)
    {
        return AssignedPerson(FirstRequirement(activities[static_cast<std::size_t>(index)]));
    }

    AllocationWorld world;
    DutyRow* e = nullptr;
    DutyRow* f = nullptr;
    std::vector<Activity*> activities;
};

TEST_F(FollowOn, TheEmployeeMatchedOnMondayIsCarriedOn)
{
    Build(false);
    EXPECT_EQ(Assigned(0), e->GetItem()->GetPerson());
    // E and F both work 08:00-16:00 on Tuesday and F ranks higher, so finding E here shows that
    // carrying on from Monday goes before the ranking.
    EXPECT_EQ(Assigned(1), e->GetItem()->GetPerson());
    EXPECT_EQ(Assigned(2), e->GetItem()->GetPerson());
    for (Activity* activity : activities)
        EXPECT_TRUE(AllPairsAutomatic(FirstRequirement(activity)));
}

TEST_F(FollowOn, AnAbsentDutyIsNotCarriedOn)
{
    Build(true);
    EXPECT_EQ(Assigned(0), e->GetItem()->GetPerson());
    // The absence 07:00-09:00 overlaps E's Tuesday duty, which leaves the day to F. On Wednesday E
    // has the only duty and is assigned again.
    EXPECT_EQ(Assigned(1), f->GetItem()->GetPerson());
    EXPECT_EQ(Assigned(2), e->GetItem()->GetPerson());
}

struct StopCase {
    const char* name;
    // E's duty on Tuesday, if any; E also works Monday and Wednesday from 08:00 to 16:00.
    std::optional<Range<Time>> tuesdayDuty;
    // F already holds Tuesday's activity from 10:00 to 16:00, so its last free piece is the morning.
    bool tuesdayHeld;
    // Whether E ends up on Tuesday's and on Wednesday's activity.
    bool tuesday;
    bool wednesday;
};

class FollowOnStops : public ::testing::TestWithParam<StopCase>
{
};

// The paired pieces of the requirement that the employee holds.
std::vector<Range<Time>> HeldBy(const ActivityRequirement& requirement, const DutyRow* employee)
{
    // The employee is recognised by the row of the partner's duty, so pairs with different duties
    // of the same row are collected together. An empty result means the employee holds nothing
    // here.
    std::vector<Range<Time>> held;
    for (const auto& entry : requirement.GetAssignments())
        if (const DutyPiece* partner = entry.second->GetPartner())
            if (partner->GetRequirement()->GetPlanItem()->GetRow() == employee)
                held.push_back(entry.second->GetRange());
    return held;
}

TEST_P(FollowOnStops, TheEmployeeIsCarriedOnUntilTheFirstActivityHeCannotServe)
{
    const StopCase& c = GetParam();
    AllocationWorld world;
    DutyRow* e = world.AddEmployee({1});
    DutyRow* f = world.AddEmployee({1});
    ActivityRow* row = world.RowOf(world.AddTask(world.AddTeam({{1}})));
    std::vector<Activity*> activities;
    for (int day = 3; day <= 5; ++day)
        activities.push_back(world.AddActivity(row, Span(day, 8, 16)));
    Duty* monday = world.AddDuty(e, Span(3, 8, 16));
    if (c.tuesdayDuty) world.AddDuty(e, *c.tuesdayDuty);
    // E works on Wednesday in every case, so a Wednesday activity without E means that the scan
    // ended earlier, not that a duty was lacking.
    world.AddDuty(e, Span(5, 8, 16));
    // F's pair 10:00-16:00 leaves the activity only 08:00-10:00 free. E's duty in that case is
    // 12:00-16:00, so both overlap as a whole while their free pieces do not.
    if (c.tuesdayHeld)
        model_fixture::Pair(FirstRequirement(activities[1]),
                            FirstApplication(world.AddDuty(f, Span(4, 8, 16))), Span(4, 10, 16));

    DutyChangeRecord dutyRecord;
    ActivityChangeRecord activityRecord;
    // Monday's pair is made by hand as the starting point of the scan, without a full allocation
    // that would also assign the later days.
    auto [duty, activity] = MakeLinkedPair(FirstApplication(monday), FirstRequirement(activities[0]),
                                           Span(3, 8, 16), dutyRecord, activityRecord);
    AssignFollowingActivities(*activity, *duty, activityRecord, dutyRecord);
    EXPECT_EQ(!HeldBy(FirstRequirement(activities[1]), e).empty(), c.tuesday);
    EXPECT_EQ(!HeldBy(FirstRequirement(activities[2]), e).empty(), c.wednesday);
    for (Activity* a : activities)
        EXPECT_TRUE(plan_invariants::CheckRequirement(FirstRequirement(a)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FollowOnStops,
    ::testing::Values(StopCase{"EveryDay", Span(4, 8, 16), false, true, true},
                      // Tuesday's activity overlaps no later duty: the scan runs past Wednesday.
                      StopCase{"NoDutyOnTuesday", std::nullopt, false, false, false},
                      // The duty overlaps the activity, but the last free pieces do not meet.
                      StopCase{"LastFreePiecesApart", Span(4, 12, 16), true, false, false}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });

TEST(AllocateCommand, PartlyAssignedRequirementIsNotOfferedAgain)
{
    AllocationWorld world;
    DutyRow* morning = world.AddEmployee({1});
    ActivityRow* row = world.RowOf(world.AddTask(world.AddTeam({{1}})));
    world.AddDuty(morning, Span(3, 8, 12));
    Activity* activity = world.AddActivity(row, Span(3, 8, 16));
    Allocate(world);
    EXPECT_EQ(PairedPieces(FirstRequirement(activity)), std::vector<Range<Time>>{Span(3, 8, 12)});

    // This employee has the competence, and the duty below fits the free rest 12:00-16:00 exactly.
    // It still stays unpaired in the second run, because the pair 08:00-12:00 already keeps the
    // requirement from being offered.
    DutyRow* afternoon = world.AddEmployee({1});
    Duty* later = world.AddDuty(afternoon, Span(3, 12, 16));
    Allocate(world);
    EXPECT_EQ(PairedPieces(FirstRequirement(activity)), std::vector<Range<Time>>{Span(3, 8, 12)});
    EXPECT_TRUE(PairedPieces(FirstApplication(later)).empty());
}

TEST(AllocateCommand, EmptyPlanStillRecordedWithProgressOverEveryDay)
{
    AllocationWorld world;
    RecordingDisplay display;
    SetThreadStatusProgressDisplay(&display);
    EventLog log;
    Allocate(world);
    // The display is a local object, so it is unregistered before the test returns; later progress
    // on this thread would otherwise reach a destroyed object.
    SetThreadStatusProgressDisplay(nullptr);
    EXPECT_EQ(display.text, "Allocate");
    EXPECT_EQ(display.range, "0..42");
    // The window from 3 to 17 June has 14 days, so 42 steps come to three for each day, even with
    // nothing to allocate.
    EXPECT_EQ(display.steps, 42);
    EXPECT_EQ(display.ends, 1);
    // An assertion that stops the test, since the undo and redo below make sense only with a
    // recorded command.
    ASSERT_TRUE(GetUndoRegistry().CanUndo(world.plan.get()));
    GetUndoRegistry().Undo(world.plan.get());
    GetUndoRegistry().Redo(world.plan.get());
    EXPECT_EQ(log.Take(), (Types<PlanChangedEvent, PlanChangedEvent, PlanChangedEvent>()));
}

TEST(PlanChangedEvent, ReachesModifiedEventSubscribers)
{
    class Listener : public EventSubscriber
    {
    public:
        Listener() { AddEntry(new TypedOnEventEntry<Listener, ModifiedEvent>(this, &Listener::On)); }
        void On(ModifiedEvent*) { ++heard; }
        int heard = 0;
    } listener;
    // The entry is registered for ModifiedEvent, yet a published PlanChangedEvent has to reach it.
    // The handler ignores its argument, so an event without a plan will do.
    PublishEvent(new PlanChangedEvent(nullptr));
    EXPECT_EQ(listener.heard, 1);
}
} // namespace
