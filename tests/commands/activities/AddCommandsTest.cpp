/*
 * Runs the commands that put an activity with day bars, an Abe or a single plan item into a dated
 * plan, and checks the plan after each of them. The fixture holds a plan with one project, and its
 * round trip helper compares text dumps of the whole plan around Do, Undo and Redo. A factory is
 * passed in rather than a command, so that each pass can destroy its own command in a different
 * state. The other tests look at what a dump comparison would not explain: which days get bars,
 * which events are sent in what order, and when a row refuses an item.
 */
#include "../../core/ModelFixture.h"
#include "../../core/plan/PlanInvariants.h"
#include "../EventLog.h"
#include "../PlanDump.h"
#include "TempFolder.h"
#include "app/settings/Options.h"
#include "commands/activities/AddPlanProjectActivityAbeEvent.h"
#include "commands/activities/AddProjectActivityAbeCommand.h"
#include "commands/activities/AddProjectActivityCommand.h"
#include "commands/activities/PlanAddProjectActivityEvent.h"
#include "commands/activities/PlanRemoveProjectActivityEvent.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "commands/plan-items/AddPlanItemCommand.h"
#include "commands/plan-items/MovePlanItemCommand.h"
#include "core/events/PlanAddTaskEvent.h"
#include "core/events/PlanRemoveTaskEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace model_fixture;

namespace
{
// Midnight at the start of a day in June 2024. June 7 is a Friday and June 10 a Monday, so a range
// from June(7) to June(11) spans one weekend.
Day<Time> June(int day)
{
    return Day<Time>(Date(2024, 6, day));
}

class AddCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The weekend options are set before a command is built, since the tests with allDays 0
        // count on June 8 and 9 being left out.
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
        project = new Project<Time>(&year.plan, &year.plan.projects);
        // Title and site are filled in because the Abe test expects to find exactly these texts on
        // the new activity.
        project->TitleRef().AssignChars("Harbour");
        project->SiteRef().AssignChars("Quay 4");
        year.plan.projects.Append(project);
    }

    std::string Dump() const { return plan_dump::Dump(year.plan, &year.plan.projects); }

    // Runs a fresh command from build in three passes: destroyed without being run, destroyed
    // after an undo, and destroyed while done. The first two passes must leave the plan as it was,
    // so the last one starts from the same plan. Afterwards the plan keeps the effect of one done
    // command, which callers have to allow for.
    void CheckRoundTrip(const std::function<std::unique_ptr<Command>()>& build)
    {
        for (int state : {0, 1, 2}) {
            SCOPED_TRACE(state);
            const std::string before = Dump();
            auto command = build();
            if (state == 0) {
                command.reset(); // never run: frees what its constructor made
                EXPECT_EQ(Dump(), before);
                continue;
            }
            EXPECT_EQ(command->Do(), 1);
            EXPECT_TRUE(PlanInvariants(year.plan));
            // This dump is the reference for Redo, which must reach the same state as Do and not
            // merely an acceptable one.
            const std::string after = Dump();
            command->Undo();
            EXPECT_EQ(Dump(), before);
            command->Redo();
            EXPECT_EQ(Dump(), after);
            if (state == 1) command->Undo();
            // Destroying the command must not touch the plan: a done command leaves its objects
            // there, an undone one takes only what it holds itself.
            command.reset();
            EXPECT_TRUE(PlanInvariants(year.plan));
            EXPECT_EQ(Dump(), state == 1 ? before : after);
        }
    }

    ScopedUserFolders folders;
    YearPlan year;
    Project<Time>* project = nullptr;
};
} // namespace

// The range ends before June 11. With allDays 0 the bars fall on Friday 7 and Monday 10; with
// allDays 1 the weekend days 8 and 9 get bars too.
TEST_F(AddCommands, BarsGoOnWorkingDaysOrOnEveryDay)
{
    const struct {
        int allDays;
        std::vector<int> days;
    } cases[] = {{0, {7, 10}}, {1, {7, 8, 9, 10}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.allDays);
        AddProjectActivityCommand<Time> command(year.taskRow, project, Range<Day<Time>>(June(7), June(11)),
                                                c.allDays);
        command.Do();
        std::vector<int> days;
        for (const auto& entry : command.GetActivity()->PlanItemsRef()) {
            days.push_back(entry.first.Day());
            // A bar ends at the midnight that begins the next day, so the one filed under June 7
            // ends on June 8 at 0:00.
            EXPECT_EQ(entry.second->GetPeriod().To(), Date(2024, 6, entry.first.Day() + 1));
            EXPECT_EQ(entry.second->GetRequirements().Count(), 2u);
        }
        EXPECT_EQ(days, c.days);
        command.Undo();
        // The row has to be empty again here, as the next case puts bars on the same days.
        EXPECT_TRUE(year.taskRow->IsEmpty());
    }
}

TEST_F(AddCommands, ActivityRoundTripAndUndoEventsBarsFirst)
{
    CheckRoundTrip([&] {
        return std::make_unique<AddProjectActivityCommand<Time>>(year.taskRow, project,
                                                                 Range<Day<Time>>(June(7), June(11)), 0);
    });
    EventLog log;
    // The round trip left its activity on June 7 and 10. This command uses Monday 17 and Tuesday
    // 18 instead, which gives two bars and no clash.
    AddProjectActivityCommand<Time> command(year.taskRow, project, Range<Day<Time>>(June(17), June(19)), 0);
    command.Do();
    EXPECT_EQ(log.Take(), (Types<PlanAddTaskEvent, PlanAddTaskEvent, PlanAddProjectActivityEvent>()));
    // Undo does not mirror the order of Do: the two bars are announced first both times, and the
    // activity last.
    command.Undo();
    EXPECT_EQ(log.Take(),
              (Types<PlanRemoveTaskEvent, PlanRemoveTaskEvent, PlanRemoveProjectActivityEvent>()));
}

// An Abe carries a number of days within a range instead of bars. Here it is 2 days between June 7
// and June 11, and the task row stays empty although the command is given that row.
TEST_F(AddCommands, AbeTakesTheProjectsTextsAndRoundTrips)
{
    {
        EventLog log;
        AddProjectActivityAbeCommand<Time> command(year.taskRow, project, Range<Day<Time>>(June(7), June(11)),
                                                   2);
        command.Do();
        auto* abe = command.GetAbe();
        EXPECT_STREQ(abe->Title(), "Harbour");
        EXPECT_STREQ(abe->Site(), "Quay 4");
        EXPECT_EQ(abe->GetDays(), 2);
        EXPECT_TRUE(project->GetActivities().Contains(abe));
        EXPECT_TRUE(year.taskRow->IsEmpty());
        EXPECT_EQ(log.Take(), (Types<AddPlanProjectActivityAbeEvent>()));
        // Undone inside the block, so that the round trip below starts from a project without this
        // Abe.
        command.Undo();
    }
    CheckRoundTrip([&] {
        return std::make_unique<AddProjectActivityAbeCommand<Time>>(year.taskRow, project,
                                                                    Range<Day<Time>>(June(7), June(11)), 2);
    });
}

TEST_F(AddCommands, PlanItemIsFiledWithItsOwner)
{
    auto* owner = new ProjectActivity<Time>(project, year.team->GetRequirements());
    project->AddActivity(owner);
    // Before the bar and after its undo the owner has none.
    year.plan.withoutBars.insert(owner);
    CheckRoundTrip([&] {
        return std::make_unique<AddPlanItemCommand<Task, Resource, Time>>(
            year.taskRow, Period(Date(2024, 6, 3), Date(2024, 6, 4)), owner->RequirementsRef(), owner);
    });
    // The last pass of the round trip destroys its command while done, so exactly one bar remains,
    // filed under the owner and pointing back to it.
    ASSERT_EQ(owner->PlanItemsRef().size(), 1u);
    EXPECT_EQ(owner->PlanItemsRef().begin()->second->GetProjectActivity(), owner);
}

TEST_F(AddCommands, PlanItemKeepsTheEntriesItWasGiven)
{
    ResourceRequirementList entries;
    entries.push_back(std::make_unique<ResourceRequirement>(7, "Crane"));
    AddPlanItemCommand<Task, Resource, Time> command(year.taskRow, Period(Date(2024, 6, 3), Date(2024, 6, 4)),
                                                     entries, nullptr);
    // The caller's list changes before the command runs: the bar still gets what it was given.
    entries.push_back(std::make_unique<ResourceRequirement>(8, "Diver"));
    ASSERT_EQ(command.Do(), 1);
    const auto& requirements = command.GetItem()->GetRequirements();
    ASSERT_EQ(requirements.Count(), 1u);
    // The addresses are compared, so the bar refers to the caller's own entry and not to a copy.
    // The list owns the entries and is declared before the command, which makes it outlive the
    // command.
    EXPECT_EQ(requirements.Front()->GetEntry(), entries.front().get());
    command.Undo();
}

// An item that starts late in a day lies over the day bar of that day, whose start it does not
// take: the row refuses every period another item covers a part of, at Do and again at Reapply,
// and changes nothing; periods that only touch it are taken.
TEST_F(AddCommands, PlanItemOverPartOfAnothersPeriodIsRefused)
{
    // The item runs from 23:15 on June 3 to 23:15 on June 4. It covers the last 45 minutes of one
    // day bar and all but the last 45 minutes of the next.
    const Time late = Date(2024, 6, 3).Plus(TimeSpan(0, 23, 15, 0));
    const Time nextLate = Date(2024, 6, 4).Plus(TimeSpan(0, 23, 15, 0));
    AddPlanItemCommand<Task, Resource, Time> other(year.taskRow, Period(late, nextLate),
                                                   year.team->GetRequirements(), nullptr);
    ASSERT_EQ(other.Do(), 1);
    const struct {
        const char* what;
        Range<Time> period;
        int done;
    } cases[] = {
        {"the day bar under its start", Period(Date(2024, 6, 3), Date(2024, 6, 4)), 0},
        {"the day bar under its end", Period(Date(2024, 6, 4), Date(2024, 6, 5)), 0},
        {"its own start", Period(late, Date(2024, 6, 4)), 0},
        {"up to its start", Period(Date(2024, 6, 3), late), 1},
        {"from its end", Period(nextLate, Date(2024, 6, 5)), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = Dump();
        AddPlanItemCommand<Task, Resource, Time> add(year.taskRow, c.period, year.team->GetRequirements(),
                                                     nullptr);
        EXPECT_EQ(add.Do(), c.done);
        EXPECT_TRUE(PlanInvariants(year.plan));
        // Only an accepted item is undone. After a refusal the dump is compared directly, which
        // shows that Do itself left no trace.
        if (c.done) add.Undo();
        EXPECT_EQ(Dump(), before);
    }
    // Undone, its period taken meanwhile by the other: Redo refuses as Do does.
    AddPlanItemCommand<Task, Resource, Time> add(year.taskRow, Period(Date(2024, 6, 5), Date(2024, 6, 6)),
                                                 year.team->GetRequirements(), nullptr);
    ASSERT_EQ(add.Do(), 1);
    add.Undo();
    // The move is given in minutes, so 24 * 60 shifts the other item by one day, to June 4 23:15
    // until June 5 23:15. It now covers most of the June 5 period that the undone command wants
    // back.
    MovePlanItemCommand<Task, Resource, Time> move(other.GetItem(), 24 * 60);
    ASSERT_EQ(move.Do(), 1);
    const std::string before = Dump();
    // Reapply is called because its result tells whether the item went in; 0 means refused, with
    // the plan unchanged.
    EXPECT_EQ(add.Reapply(), 0);
    EXPECT_EQ(Dump(), before);
    EXPECT_TRUE(PlanInvariants(year.plan));
}
