/*
 * Checks what dropping an activity on a row does: its days are laid out there if they fit, and
 * otherwise it is parked as an Abe that a later drop can lay out again. The fixture runs each
 * command made by the drop, checks the plan's invariants and keeps the command in a history,
 * because later commands build on the state left by earlier ones. Dumps and the order of events
 * show that Undo and Redo lead back and forth exactly. A separate test covers the matching of an
 * activity's requirements with a work team.
 */
#include "../../core/plan/PlanInvariants.h"
#include "../DropPlan.h"
#include "../EventLog.h"
#include "../PlanDump.h"
#include "TempFolder.h"
#include "app/settings/Options.h"
#include "commands/activities/AddPlanProjectActivityAbeEvent.h"
#include "commands/activities/PlanAddProjectActivityEvent.h"
#include "commands/activities/PlanRemoveProjectActivityEvent.h"
#include "commands/activities/RemovePlanProjectActivityAbeEvent.h"
#include "commands/activity-dates/CreateDropProjectActivityCommand.h"
#include "commands/assignments/WorkTeamMatch.h"
#include "commands/composite/CommandHooks.h"
#include "core/catalogues/Qualification.h"
#include "core/projects/Project.h"

#include <gtest/gtest.h>

#include <memory>

using plan_dump::Dump;

// The tests use only the Time variant; this makes the compiler build all members of the TimeSpan
// variant too.
template class CreateDropProjectActivityCommand<TimeSpan, EmptyCommandAspect>;

namespace
{
using Days = Range<Day<Time>>;
using Create = CreateDropProjectActivityCommand<Time, EmptyCommandAspect>;

Day<Time> JuneDay(int day)
{
    return Day<Time>(June(day));
}

// Joins the days of the month with spaces, such as "7 10 11"; an activity without bars gives an
// empty text.
std::string DaysOf(const ProjectActivity<Time>& activity)
{
    std::string text;
    for (const auto& entry : activity.PlanItemsRef())
        text += (text.empty() ? "" : " ") + std::to_string(entry.first.Day());
    return text;
}

// June 2024 with weekends off: the 3rd is a Monday, the 7th a Friday. An activity of three days
// on task row 0, June 3 to 5; row 1 is free but for the blockers a test adds.
class DropActivity : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
        activity = new ProjectActivity<Time>(&project, plan.team->GetRequirements());
        project.AddActivity(activity);
        for (int day = 3; day <= 5; ++day)
            plan.Activity(activity_days::WholeDay(JuneDay(day)), 0)->SetProjectActivity(activity);
    }
    // Puts a one-day bar without a project activity on the row, which makes that day occupied for
    // a drop.
    void Block(int day, int row = 1) { plan.Activity(activity_days::WholeDay(JuneDay(day)), row); }
    std::string Model() { return Dump(plan.plan, &plan.plan.projects); }

    // Runs the command the drop makes, kept in the history.
    Command* Drop(ProjectActivity<Time>* dropped, int row, int day, const Days& range, int ignoreWeekends)
    {
        Command* command =
            Create(dropped, plan.taskRows[row], JuneDay(day), range, ignoreWeekends).GetResult();
        // The history owns the command before it runs. The pointer returned to the test is valid
        // until the history is cleared.
        history.emplace_back(command);
        command->Do();
        EXPECT_TRUE(PlanInvariants(plan.plan));
        return command;
    }
    // Destroys the newest command first, since each one was made on the state its predecessors
    // left. A vector's own destructor does not promise that order.
    ~DropActivity() override
    {
        while (!history.empty())
            history.pop_back();
    }

    ScopedUserFolders folders;
    DropPlan plan;
    // Refers to the plan and its project list, so it is declared after the plan and destroyed
    // before it.
    Project<Time> project{&plan.plan, &plan.plan.projects};
    ProjectActivity<Time>* activity = nullptr;
    std::vector<std::unique_ptr<Command>> history;
};
} // namespace

TEST_F(DropActivity, AFittingDropLaysTheDaysOutOnTheNewRowSkippingWeekendsUnlessIgnored)
{
    struct Case {
        int ignoreWeekends;
        const char* days;
    } cases[] = {{0, "7 10 11"}, {1, "7 8 9"}};
    // June 7 is a Friday. Three days from there are 7, 10 and 11 with the weekend skipped, and 7,
    // 8 and 9 when weekends are ignored.
    for (const Case& c : cases) {
        const std::string before = Model();
        EventLog events;
        Command* command = Drop(activity, 1, 7, Days(JuneDay(7), JuneDay(12)), c.ignoreWeekends);
        EXPECT_EQ(c.days, DaysOf(*activity));
        EXPECT_EQ(plan.taskRows[1], activity->GetRow());
        EXPECT_EQ(0u, plan.taskRows[0]->Count());
        const std::string after = Model();
        command->Undo();
        EXPECT_EQ(before, Model());
        command->Redo();
        EXPECT_EQ(after, Model());
        // Undone a second time for two reasons: the last events in the log are then those of Undo,
        // and the next case starts from the original layout.
        command->Undo();
        // Undo mirrors Do: removed from the new owner, then added to the old one.
        const auto log = events.Take();
        ASSERT_GE(log.size(), 2u);
        EXPECT_EQ((Types<PlanRemoveProjectActivityEvent, PlanAddProjectActivityEvent>()),
                  std::vector<std::type_index>(log.end() - 2, log.end()));
        // The undone command is destroyed before the next case drops the same activity again.
        history.clear();
    }
}

TEST_F(DropActivity, ADropThatDoesNotFitParksTheActivityAsAnAbeThatADropOnFreeDaysLaysOutAgain)
{
    Block(6);
    Block(9);
    // The gap of June 7 and 8 is too short for five days.
    Drop(activity, 1, 7, Days(JuneDay(7), JuneDay(12)), 0);
    // The Abe replaces the activity in the project and does not join it, so the count stays at
    // one. The activity itself lives on without bars inside the Abe.
    ASSERT_EQ(1u, project.GetActivities().Count());
    auto* abe = dynamic_cast<ProjectActivityAbe<Time>*>(project.GetActivities().Front());
    ASSERT_NE(nullptr, abe);
    EXPECT_EQ(3, abe->GetDays());
    EXPECT_EQ(Days(JuneDay(7), JuneDay(12)), abe->GetDayRange());
    EXPECT_EQ(plan.taskRows[1], abe->GetRow());
    EXPECT_FALSE(activity->HasPlanItems());

    // Two working days free from June 10 hold two of its three days: it stays an Abe, there, with
    // its three days, as a plain activity dropped there would.
    Block(12);
    Drop(abe, 1, 10, Days(JuneDay(10), JuneDay(15)), 0);
    EXPECT_EQ(abe, project.GetActivities().Front());
    EXPECT_EQ(3, abe->GetDays());
    EXPECT_EQ(Days(JuneDay(10), JuneDay(15)), abe->GetDayRange());
    EXPECT_FALSE(activity->HasPlanItems());
    EXPECT_EQ(3u, plan.taskRows[1]->Count()) << "only the three blockers lie on the row";

    // Three working days free from June 13: its three days are laid out, the Abe goes.
    EventLog events;
    Drop(abe, 1, 13, Days(JuneDay(13), JuneDay(18)), 0);
    // June 13 and 14 are a Thursday and a Friday, so the third day falls on Monday the 17th.
    EXPECT_EQ("13 14 17", DaysOf(*activity));
    EXPECT_EQ(activity, project.GetActivities().Front());
    const auto log = events.Take();
    ASSERT_GE(log.size(), 2u);
    // The activity is added back before its Abe is removed.
    EXPECT_EQ((Types<PlanAddProjectActivityEvent, RemovePlanProjectActivityAbeEvent>()),
              std::vector<std::type_index>(log.end() - 2, log.end()));
    history.back()->Undo();
    EXPECT_EQ(abe, project.GetActivities().Front());
    history.back()->Redo();
    // The last command was redone just above, so all three are done here and can be undone from
    // the newest to the oldest.
    for (auto it = history.rbegin(); it != history.rend(); ++it)
        (*it)->Undo();
    EXPECT_EQ("3 4 5", DaysOf(*activity));
    EXPECT_EQ(plan.taskRows[0], activity->GetRow());
    EXPECT_EQ(activity, project.GetActivities().Front());
}

// The first working day of the drop is already taken, so the Abe has no room at either place. It
// must move as the same object, with its range and row, and return on Undo.
TEST_F(DropActivity, AnAbeDroppedOnABusyDayMovesAndComesBack)
{
    Block(7);
    Drop(activity, 1, 7, Days(JuneDay(7), JuneDay(12)), 0);
    auto* abe = dynamic_cast<ProjectActivityAbe<Time>*>(project.GetActivities().Front());
    ASSERT_NE(nullptr, abe);
    Block(17, 0);
    // Created after the first drop, so the log holds only the move and its Undo.
    EventLog events;
    Command* move = Drop(abe, 0, 17, Days(JuneDay(17), JuneDay(22)), 0);
    EXPECT_TRUE(abe->IsSwappedIn());
    EXPECT_EQ(plan.taskRows[0], abe->GetRow());
    EXPECT_EQ(Days(JuneDay(17), JuneDay(22)), abe->GetDayRange());
    move->Undo();
    EXPECT_EQ(plan.taskRows[1], abe->GetRow());
    EXPECT_EQ(Days(JuneDay(7), JuneDay(12)), abe->GetDayRange());
    // A move takes the Abe out and puts it in again; Do and Undo each do so once, which gives four
    // events.
    EXPECT_EQ((Types<RemovePlanProjectActivityAbeEvent, AddPlanProjectActivityAbeEvent,
                     RemovePlanProjectActivityAbeEvent, AddPlanProjectActivityAbeEvent>()),
              events.Take());
}

TEST(WorkTeamMatchTest, EnoughRequirementsMustEachFindTheirOwnEntryOfTheWorkTeam)
{
    Qualification welder(1), crane(2);
    // Makes one requirement for each qualification, accepting just that one, so a qualification
    // named twice gives two separate requirements.
    auto list = [](std::initializer_list<Qualification*> competences) {
        ResourceRequirementList requirements;
        for (Qualification* q : competences) {
            requirements.push_back(std::make_unique<ResourceRequirement>(0, "R"));
            requirements.back()->GetAccepted().push_back(q);
        }
        return requirements;
    };
    struct Case {
        std::initializer_list<Qualification*> team;
        std::initializer_list<Qualification*> activity;
        // A percentage of the activity's requirements. Two welders cover two of welder, welder and
        // crane, about 67 percent: enough for 50 but not for 100. A single welder covers only one
        // of three welders, 33 percent, because an entry of the team counts once. An activity
        // without requirements matches even at 100, and the order of the entries does not matter.
        int threshold;
        bool matches;
    } cases[] = {
        {{&welder, &welder}, {&welder, &welder, &crane}, 50, true},
        {{&welder, &crane}, {&welder, &welder, &welder}, 50, false},
        {{&welder, &welder}, {&welder, &welder, &crane}, 100, false},
        {{&crane, &crane}, {}, 100, true},
        {{&welder, &crane}, {&crane, &welder}, 100, true},
    };
    for (const Case& c : cases) {
        DropPlan plan;
        // The team's own requirements are replaced before matching, so each case gets a new plan
        // and does not see the team of the one before.
        plan.team->GetRequirements() = list(c.team);
        Project<Time> project(&plan.plan, &plan.plan.projects);
        ProjectActivity<Time> activity(&project, list(c.activity));
        EXPECT_EQ(c.matches, MatchesWorkTeam(*plan.taskRows[0], activity, c.threshold))
            << c.team.size() << " " << c.activity.size() << " " << c.threshold;
    }
}
