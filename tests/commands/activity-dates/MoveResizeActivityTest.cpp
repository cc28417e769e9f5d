/*
 * Drives the move and resize commands of a project activity on a small June 2024 plan and checks
 * that bars, dates and constraints come out right and can be taken back. A policy turns an
 * activity and a new day range into a command, or into null when the dates stay the same; the test
 * then runs Do, Undo and often Redo. Text dumps taken around these steps compare the whole model,
 * beside the checks on single days. Depending on the arguments, bars are laid on the new dates, or
 * an Abe, holding a range and a day count without bars, takes the activity's place.
 */
#include "../../core/ModelFixture.h"
#include "../../core/plan/PlanInvariants.h"
#include "../EventLog.h"
#include "../PlanDump.h"
#include "TempFolder.h"
#include "app/settings/Options.h"
#include "commands/activity-dates/MoveProjectActivityCommandPolicy.h"
#include "commands/activity-dates/ResizeProjectActivityCommandPolicy.h"
#include "commands/composite/CommandHooks.h"
#include "core/events/PlanAddTaskEvent.h"
#include "core/events/PlanRemoveTaskEvent.h"
#include "core/projects/RelativeConstraint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace model_fixture;

// The template side is built from the same code; make sure it compiles.
template class MoveProjectActivityCommandPolicy<TimeSpan, EmptyCommandAspect>;
template class ResizeProjectActivityCommandPolicy<TimeSpan, EmptyCommandAspect>;
template class MoveProjectActivityCommand<TimeSpan, EmptyCommandAspect>;
template class ResizeProjectActivityCommand<TimeSpan, EmptyCommandAspect>;
template class ProjectActivityResizedToAbeCommand<TimeSpan, EmptyCommandAspect>;
template class MoveProjectActivityAbeCommand<TimeSpan, EmptyCommandAspect>;

namespace
{
using DayRange = Range<Day<Time>>;
using MovePolicy = MoveProjectActivityCommandPolicy<Time, EmptyCommandAspect>;
using ResizePolicy = ResizeProjectActivityCommandPolicy<Time, EmptyCommandAspect>;

// The upper end of a DayRange is the day after its last one. DayRange(June(4), June(11)) covers
// June 4 to 10, which is five working days once the weekend of June 8 and 9 is left out.
Day<Time> June(int day)
{
    return Day<Time>(Date(2024, 6, day));
}

// An activity with bars Monday June 3 to Friday June 7 (weekends off), preceded by another.
struct MovePlan {
    // The week settings come first because the expected days in the tests depend on which days
    // count as working days. The objects made with new are handed to the plan or the project, and
    // the fixture deletes none of them itself.
    MovePlan()
    {
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
        project = new Project<Time>(&year.plan, &year.plan.projects);
        year.plan.projects.Append(project);
        before = new ProjectActivity<Time>(project);
        activity = new ProjectActivity<Time>(project, year.team->GetRequirements());
        project->AddActivity(before);
        project->AddActivity(activity);
        // The predecessor only carries the constraint.
        year.plan.withoutBars.insert(before);
        // The predecessor is the left side and the activity the right side. The Abe test depends
        // on this direction, because it expects the right side to point at the Abe after Do.
        constraint = new RelativeConstraint<Time>(0, before, activity, 0, 0);
        project->AddRelativeConstraint(constraint);
        for (int day = 3; day <= 7; ++day)
            year.AddActivity(Period(Date(2024, 6, day), Date(2024, 6, day + 1)))
                ->SetProjectActivity(activity);
    }

    std::string Dump() const { return plan_dump::Dump(year.plan, &year.plan.projects); }
    // Gives the day of the month on which each bar starts, in the order of the activity's own bar
    // list. The month is dropped, so expected lists only make sense within June, and a bar longer
    // than a day shows up once.
    std::vector<int> BarDays() const
    {
        std::vector<int> days;
        for (const auto& entry : activity->PlanItemsRef())
            days.push_back(entry.first.Day());
        return days;
    }

    // Declared before the plan so that the folders are set up before it is built and released
    // after it is gone.
    ScopedUserFolders folders;
    YearPlan year;
    Project<Time>* project = nullptr;
    ProjectActivity<Time>* before = nullptr;
    ProjectActivity<Time>* activity = nullptr;
    RelativeConstraint<Time>* constraint = nullptr;
};

class MoveResize : public ::testing::Test
{
protected:
    // Must stay the first member, because the references below bind to fields inside it while the
    // fixture is being constructed.
    std::unique_ptr<MovePlan> plan = std::make_unique<MovePlan>();
    Project<Time>*& project = plan->project;
    ProjectActivity<Time>*& activity = plan->activity;
    RelativeConstraint<Time>*& constraint = plan->constraint;
    YearPlan& year = plan->year;
    std::string Dump() const { return plan->Dump(); }
    std::vector<int> BarDays() const { return plan->BarDays(); }
};
} // namespace

// Each case runs on a fresh plan. Growing June 3 to June 12 gives seven bars, 3 to 7 plus 10 and
// 11, while June 3 to June 11 with weekends ignored gives eight, as June 8 and 9 then count too.
TEST(MoveResizeTable, BarsFollowTheNewDatesAndUndoRestoresThem)
{
    const struct {
        const char* name;
        bool resize;
        DayRange range;
        int ignoreWeekends;
        std::vector<int> days;
    } cases[] = {
        {"move one day right", false, DayRange(June(4), June(11)), 0, {4, 5, 6, 7, 10}},
        {"move apart", false, DayRange(June(17), June(22)), 0, {17, 18, 19, 20, 21}},
        {"shrink at the start", true, DayRange(June(5), June(8)), 0, {5, 6, 7}},
        {"grow at the end", true, DayRange(June(3), June(12)), 0, {3, 4, 5, 6, 7, 10, 11}},
        {"grow over the weekend", true, DayRange(June(3), June(11)), 1, {3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const auto& c : cases) {
        // The command is destroyed once while undone and once while done. What it frees at that
        // point must not be something the model still uses, which the last invariant check and
        // dump would show.
        for (bool destroyDone : {false, true}) {
            SCOPED_TRACE(c.name);
            MovePlan p;
            const std::string before = p.Dump();
            MovePolicy move;
            ResizePolicy resize;
            std::unique_ptr<Command> command(
                c.resize ? resize.MakeCommand(p.activity, c.range, 1, c.ignoreWeekends)
                         : move.MakeCommand(p.activity, c.range, 1, c.ignoreWeekends));
            ASSERT_NE(command, nullptr);
            EXPECT_EQ(command->Do(), 1);
            EXPECT_TRUE(PlanInvariants(p.year.plan));
            EXPECT_EQ(p.BarDays(), c.days);
            const std::string after = p.Dump();
            command->Undo();
            EXPECT_EQ(p.Dump(), before);
            command->Redo();
            EXPECT_EQ(p.Dump(), after);
            if (!destroyDone) command->Undo();
            command.reset();
            EXPECT_TRUE(PlanInvariants(p.year.plan));
            EXPECT_EQ(p.Dump(), destroyDone ? after : before);
        }
    }
}

// Only the same dates give no command. A move to days inside the present range is a real move:
// an Abe over Monday to Sunday with five working days, moved with every day counting to Tuesday
// to Saturday, gets those days and keeps its five.
TEST_F(MoveResize, UnchangedDatesGiveNoCommandAMoveInsideThemDoes)
{
    MovePolicy move;
    ResizePolicy resize;
    EXPECT_EQ(move.MakeCommand(activity, DayRange(June(3), June(8)), 1, 0), nullptr);
    EXPECT_EQ(resize.MakeCommand(activity, DayRange(June(3), June(8)), 1, 0), nullptr);

    // This Abe lives on the stack and is not added to the project. The command below is declared
    // after it, so it is destroyed first and does not outlive the Abe it works on.
    ProjectActivityAbe<Time> abe(activity, activity->GetRow());
    abe.SetRange(DayRange(June(3), June(10)));
    abe.WorkingDays() = 5;
    EXPECT_EQ(move.MakeCommand(&abe, DayRange(June(3), June(10)), 1, 1), nullptr);
    // With the last argument 1 weekends count, so June 4 to 8 is five days and the length stays 5.
    // Counting working days only would give 4, since June 8 is a Saturday.
    std::unique_ptr<Command> command(move.MakeCommand(&abe, DayRange(June(4), June(9)), 1, 1));
    ASSERT_NE(command, nullptr);
    command->Do();
    EXPECT_EQ(abe.GetDayRange(), DayRange(June(4), June(9)));
    EXPECT_EQ(abe.GetDays(), 5);
    command->Undo();
    EXPECT_EQ(abe.GetDayRange(), DayRange(June(3), June(10)));
    EXPECT_EQ(abe.GetDays(), 5);
}

TEST_F(MoveResize, UndoOfAMoveRunsTheBarEventsBackwards)
{
    MovePolicy move;
    std::unique_ptr<Command> command(move.MakeCommand(activity, DayRange(June(4), June(11)), 1, 0));
    // The log starts after the command is made, so the first Take sees what Do sends. Both
    // directions expect the same order: in reverse, the add is undone by a remove, and then the
    // remove is undone by an add.
    EventLog log;
    command->Do();
    EXPECT_EQ(log.Take(), (Types<PlanRemoveTaskEvent, PlanAddTaskEvent>()));
    command->Undo();
    EXPECT_EQ(log.Take(), (Types<PlanRemoveTaskEvent, PlanAddTaskEvent>()));
}

TEST(MoveResizeTable, DatesThatDoNotFitMakeAnAbeAndUndoGivesEverythingBack)
{
    for (bool resize : {false, true}) {
        for (bool destroyDone : {false, true}) {
            SCOPED_TRACE(resize);
            MovePlan p;
            const std::string before = p.Dump();
            MovePolicy movePolicy;
            ResizePolicy resizePolicy;
            const DayRange range(June(10), June(15));
            // The third argument is 0 here, and that alone asks for the Abe: June 10 to 14 is free
            // on the row. The same argument is 1 in the tests that expect bars on the new dates.
            std::unique_ptr<Command> command(resize ? resizePolicy.MakeCommand(p.activity, range, 0, 0)
                                                    : movePolicy.MakeCommand(p.activity, range, 0, 0));
            command->Do();
            EXPECT_TRUE(PlanInvariants(p.year.plan));
            // The activity is out of the project but is still read here, so its object has to
            // outlive the removal for Undo to bring it back. After the command is reset, the
            // checks go through the plan and no longer through this pointer.
            EXPECT_TRUE(p.activity->PlanItemsRef().empty());
            EXPECT_FALSE(p.project->GetActivities().Contains(p.activity));
            auto* abe = p.project->GetActivities().Back();
            EXPECT_EQ(p.constraint->GetRhs(), abe);
            EXPECT_EQ(abe->GetDayRange(), range);
            EXPECT_EQ(abe->GetDays(), 5);
            const std::string after = p.Dump();
            command->Undo();
            EXPECT_EQ(p.Dump(), before);
            command->Redo();
            EXPECT_EQ(p.Dump(), after);
            if (!destroyDone) command->Undo();
            command.reset();
            EXPECT_TRUE(PlanInvariants(p.year.plan));
            EXPECT_EQ(p.Dump(), destroyDone ? after : before);
        }
    }
}

TEST_F(MoveResize, MovingAnAbeRecountsItsWorkingDays)
{
    MovePolicy move;
    std::unique_ptr<Command> toAbe(move.MakeCommand(activity, DayRange(June(10), June(15)), 0, 0));
    toAbe->Do();
    auto* abe = project->GetActivities().Back();
    // June 12 to 16 holds three working days, Wednesday to Friday. Going on to June 18 adds Monday
    // and Tuesday for five, and counting weekends makes the first range five as well. Undo ends
    // each round, so every case starts from the Abe's five days on June 10 to 14.
    const struct {
        DayRange range;
        int ignoreWeekends;
        int days;
    } cases[] = {{DayRange(June(12), June(17)), 0, 3},
                 {DayRange(June(12), June(19)), 0, 5},
                 {DayRange(June(12), June(17)), 1, 5}};
    for (const auto& c : cases) {
        const std::string before = Dump();
        std::unique_ptr<Command> command(move.MakeCommand(abe, c.range, 0, c.ignoreWeekends));
        command->Do();
        EXPECT_EQ(abe->GetDays(), c.days);
        EXPECT_EQ(abe->GetDayRange(), c.range);
        command->Undo();
        EXPECT_EQ(abe->GetDays(), 5);
        EXPECT_EQ(Dump(), before);
    }
}

// A move or push lays its bars only on the counting days of the dates it was planned for, never
// past them onto a neighbour's bar: with every day counting, an activity of Monday to Friday and
// the next Monday moved two days later takes the weekend between; one whose Wednesday bar was
// deleted, moved a day later, fills that Wednesday. The neighbour's bar on the day after keeps its
// place, and Undo gives both back as they were.
TEST(MoveResizeTable, AMoveLaysBarsOnlyOnTheCountingDaysOfItsNewDates)
{
    const struct {
        const char* name;
        std::vector<int> bars;
        int neighbour;
        DayRange range;
        int ignoreWeekends;
        std::vector<int> days;
    } cases[] = {
        {"SHIFT over a weekend",
         {3, 4, 5, 6, 7, 10},
         11,
         DayRange(June(5), June(11)),
         1,
         {5, 6, 7, 8, 9, 10}},
        {"a deleted bar", {3, 4, 6, 7}, 10, DayRange(June(4), June(8)), 0, {4, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MovePlan p;
        // The entries are copied first because releasing a bar takes it out of the activity's
        // list, which would upset a loop running over that list itself.
        for (const auto& entry : std::vector<std::pair<Time, PlanItem<Task, Resource, Time>*>>(
                 p.activity->PlanItemsRef().begin(), p.activity->PlanItemsRef().end())) {
            if (std::find(c.bars.begin(), c.bars.end(), entry.first.Day()) != c.bars.end()) continue;
            entry.second->ReleaseProjectActivity();
            p.year.taskRow->Remove(entry.first);
        }
        // The fixture has already laid June 3 to 7, so only later days need a new bar. In the
        // first case that is Monday June 10; the second case adds none and has lost June 5 in the
        // loop above.
        for (int day : c.bars)
            if (day > 7)
                p.year.AddActivity(Period(Date(2024, 6, day), Date(2024, 6, day + 1)))
                    ->SetProjectActivity(p.activity);
        // The neighbour stands on the first counting day after the new range. Shifting the bars 3,
        // 4, 6 and 7 by one working day each would give 4, 5, 7 and 10, and the last would land on
        // it.
        auto* neighbour =
            p.year.AddActivity(Period(Date(2024, 6, c.neighbour), Date(2024, 6, c.neighbour + 1)));
        neighbour->SetProjectActivity(p.before);
        ASSERT_EQ(p.BarDays(), c.bars);
        const std::string before = p.Dump();
        MovePolicy move;
        std::unique_ptr<Command> command(move.MakeCommand(p.activity, c.range, 1, c.ignoreWeekends));
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->Do(), 1);
        EXPECT_TRUE(PlanInvariants(p.year.plan));
        EXPECT_EQ(p.BarDays(), c.days);
        // Comparing pointers proves that the same bar is still there, not an equal one put in its
        // place.
        EXPECT_EQ(p.year.taskRow->Find(Date(2024, 6, c.neighbour)), neighbour);
        command->Undo();
        EXPECT_TRUE(PlanInvariants(p.year.plan));
        EXPECT_EQ(p.Dump(), before);
        EXPECT_EQ(p.year.taskRow->Find(Date(2024, 6, c.neighbour)), neighbour);
    }
}

// A bar longer than a day, Thursday 6 to Saturday 8 June, after one on Monday 3: the start moved
// to Friday 7 gives up Monday's bar, but not the long one, which lies on Friday too. The activity
// never ends without bars, on no row.
TEST(MoveResizeTable, AShrinkKeepsABarThatRunsOnIntoTheNewDates)
{
    ScopedUserFolders folders;
    YearPlan year;
    auto* project = new Project<Time>(&year.plan, &year.plan.projects);
    year.plan.projects.Append(project);
    auto* activity = new ProjectActivity<Time>(project, year.team->GetRequirements());
    project->AddActivity(activity);
    year.AddActivity(Period(Date(2024, 6, 3), Date(2024, 6, 4)))->SetProjectActivity(activity);
    year.AddActivity(Period(Date(2024, 6, 6), Date(2024, 6, 8)))->SetProjectActivity(activity);
    // The range runs from the start of the first bar to the end of the last, so the empty June 4
    // and 5 lie inside it.
    ASSERT_EQ(activity->GetDayRange(), DayRange(June(3), June(8)));
    const std::string before = plan_dump::Dump(year.plan, &year.plan.projects);
    ResizePolicy resize;
    std::unique_ptr<Command> command(resize.MakeCommand(activity, DayRange(June(7), June(8)), 1, 0));
    ASSERT_NE(command, nullptr);
    command->Do();
    EXPECT_TRUE(PlanInvariants(year.plan));
    // This has to be an ASSERT, because the next line reads the first entry and an empty list has
    // none. The remaining bar still starts on June 6, a day before the requested start: the resize
    // keeps it whole instead of cutting it.
    ASSERT_EQ(activity->PlanItemsRef().size(), 1u);
    EXPECT_EQ(activity->PlanItemsRef().begin()->first.Day(), 6);
    EXPECT_NE(activity->GetRow(), nullptr);
    command->Undo();
    EXPECT_EQ(plan_dump::Dump(year.plan, &year.plan.projects), before);
}
