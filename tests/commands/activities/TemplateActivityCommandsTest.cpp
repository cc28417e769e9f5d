/*
 * Runs the activity commands on a project template, where days are offsets from the start of the
 * template and not dates. The helper struct builds a template with a five-day activity and a
 * predecessor, and its round trip helper checks dumps in every state in which a command can be
 * destroyed. The tests move and resize the activity, let a move turn it into an Abe, and add new
 * activities and Abes. They check the days of the bars, and that adding and undoing send the
 * template events instead of the plan ones.
 */
#include "../../core/ModelFixture.h"
#include "../../core/plan/PlanInvariants.h"
#include "../EventLog.h"
#include "../PlanDump.h"
#include "TempFolder.h"
#include "app/settings/Options.h"
#include "commands/activities/AddProjectActivityAbeCommand.h"
#include "commands/activities/AddProjectActivityCommand.h"
#include "commands/activities/AddTemplateProjectActivityAbeEvent.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activities/TemplateAddProjectActivityEvent.h"
#include "commands/activities/TemplateRemoveProjectActivityEvent.h"
#include "commands/activity-dates/MoveProjectActivityCommandPolicy.h"
#include "commands/activity-dates/ResizeProjectActivityCommandPolicy.h"
#include "commands/composite/CommandHooks.h"
#include "core/events/TemplateAddTaskEvent.h"
#include "core/events/TemplateRemoveTaskEvent.h"
#include "core/projects/RelativeConstraint.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace model_fixture;

namespace
{
using DayRange = Range<Day<TimeSpan>>;

// Day offsets from the template start, which is a Monday.
Day<TimeSpan> Offset(int day)
{
    return Day<TimeSpan>(Days(day));
}

// The end is excluded: Offsets(10, 15) covers the days 10 to 14.
DayRange Offsets(int from, int to)
{
    return DayRange(Offset(from), Offset(to));
}

// A project template of four weeks (weekends off) with one task row and a project whose activity
// has bars on days 0 to 4, Monday to Friday, preceded by another activity.
struct TemplateRows {
    TemplateRows()
    {
        // The weekend options are needed for templates too: with them the days 5 and 6, 12 and 13
        // and so on count as days off.
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
        auto& tasks = plan.GetActivitySchema().GetStructure();
        task = new Task(&tasks, tasks, 1, team.get());
        tasks.Append(task);
        // The rows are made from the tasks present at this point, so the task is appended first
        // and Front() is then its row.
        plan.GetActivitySchema().CreateRows();
        row = plan.GetActivitySchema().Front();
        project = new Project<TimeSpan>(&plan, &plan.projects);
        project->TitleRef().AssignChars("Bridge");
        plan.projects.Append(project);
        before = new ProjectActivity<TimeSpan>(project);
        activity = new ProjectActivity<TimeSpan>(project, team->GetRequirements());
        project->AddActivity(before);
        project->AddActivity(activity);
        // The predecessor only carries the constraint.
        plan.withoutBars.insert(before);
        // Makes before the left side and the activity the right side. The Abe test later looks for
        // its Abe on that right side.
        project->AddRelativeConstraint(new RelativeConstraint<TimeSpan>(0, before, activity, 0, 0));
        for (int day = 0; day <= 4; ++day) {
            auto* bar = new PlanItem<Task, Resource, TimeSpan>(row, Range<TimeSpan>(Days(day), Days(day + 1)),
                                                               task->GetTypeEntries());
            row->Insert(Days(day), bar);
            bar->SetProjectActivity(activity);
        }
    }

    std::string Dump() const { return plan_dump::Dump(plan, &plan.projects); }
    // The bars are keyed by their start, so the days come out in ascending order and can be
    // compared with a plain list.
    static std::vector<int> BarDays(const ProjectActivity<TimeSpan>& of)
    {
        std::vector<int> days;
        for (const auto& entry : of.PlanItemsRef())
            days.push_back(entry.first.Days());
        return days;
    }

    // Do, Undo, Redo give the same dumps; destroyed never run, undone or done it leaves the
    // model of that state and leaks nothing.
    void CheckRoundTrip(const std::function<std::unique_ptr<Command>()>& build)
    {
        for (int state : {0, 1, 2}) {
            SCOPED_TRACE(state);
            const std::string start = Dump();
            auto command = build();
            // An ASSERT in a helper leaves only the helper. The calling test goes on, but is
            // marked as failed.
            ASSERT_NE(command, nullptr);
            if (state == 0) {
                command.reset();
                EXPECT_EQ(Dump(), start);
                continue;
            }
            EXPECT_EQ(command->Do(), 1);
            EXPECT_TRUE(PlanInvariants(plan));
            const std::string done = Dump();
            command->Undo();
            EXPECT_EQ(Dump(), start);
            command->Redo();
            EXPECT_EQ(Dump(), done);
            // In state 1 the start dump must come back, so that state 2 begins with the same
            // template. State 2 leaves its change in place.
            if (state == 1) command->Undo();
            command.reset();
            EXPECT_TRUE(PlanInvariants(plan));
            EXPECT_EQ(Dump(), state == 1 ? start : done);
        }
    }

    ScopedUserFolders folders;
    // The order of the members matters: the plan holds the address of window and its task is built
    // from team, so both are declared before the plan and destroyed after it.
    Range<Time> window{Date(1980, 1, 1), Date(2099, 12, 31)};
    std::unique_ptr<TaskType> team = WorkTeam(2);
    ModelPlan<TimeSpan> plan{&window, Range<TimeSpan>(TimeSpan(), Days(28))};
    Task* task = nullptr;
    PlanSchemaRow<Task, Resource, TimeSpan>* row = nullptr;
    Project<TimeSpan>* project = nullptr;
    ProjectActivity<TimeSpan>* before = nullptr;
    ProjectActivity<TimeSpan>* activity = nullptr;
};
} // namespace

// Day 0 is a Monday. Moved to start on day 1, the five bars take 1 to 4, skip the weekend days 5
// and 6, and end on day 7. With ignoreWeekends 1, growing to the range from 0 to 8 fills the
// weekend as well and gives eight bars.
TEST(TemplateActivities, MovesAndResizesCountWorkingDaysFromTheTemplateStart)
{
    using MovePolicy = MoveProjectActivityCommandPolicy<TimeSpan, EmptyCommandAspect>;
    using ResizePolicy = ResizeProjectActivityCommandPolicy<TimeSpan, EmptyCommandAspect>;
    const struct {
        const char* name;
        bool resize;
        DayRange range;
        int ignoreWeekends;
        std::vector<int> days;
    } cases[] = {
        {"move one day right", false, Offsets(1, 8), 0, {1, 2, 3, 4, 7}},
        {"move to the next week", false, Offsets(14, 19), 0, {14, 15, 16, 17, 18}},
        {"shrink at the start", true, Offsets(2, 5), 0, {2, 3, 4}},
        {"grow over the weekend", true, Offsets(0, 8), 1, {0, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemplateRows t;
        MovePolicy move;
        ResizePolicy resize;
        auto build = [&] {
            // MakeCommand hands over a raw pointer, so it is wrapped at once. Both policies exist
            // in every case, but only the one chosen by resize is used.
            return std::unique_ptr<Command>(c.resize
                                                ? resize.MakeCommand(t.activity, c.range, 1, c.ignoreWeekends)
                                                : move.MakeCommand(t.activity, c.range, 1, c.ignoreWeekends));
        };
        {
            auto command = build();
            ASSERT_NE(command, nullptr);
            command->Do();
            EXPECT_EQ(TemplateRows::BarDays(*t.activity), c.days);
            // Undo puts the bars back on days 0 to 4, from which the round trip then starts with
            // new commands.
            command->Undo();
        }
        t.CheckRoundTrip(build);
    }
}

TEST(TemplateActivities, DatesThatDoNotFitMakeAnAbeThatCarriesTheConstraint)
{
    TemplateRows t;
    MoveProjectActivityCommandPolicy<TimeSpan, EmptyCommandAspect> move;
    {
        // Days 7 to 11 are Monday to Friday, as many working days as the activity has bars. The
        // third argument is 0 here, where the test above passes 1, and the result is an Abe
        // instead of moved bars.
        std::unique_ptr<Command> command(move.MakeCommand(t.activity, Offsets(7, 12), 0, 0));
        ASSERT_NE(command, nullptr);
        command->Do();
        EXPECT_TRUE(PlanInvariants(t.plan));
        // The original activity still exists, held by the command, but has lost its bars. Reading
        // it is fine until a done command is destroyed.
        EXPECT_TRUE(t.activity->PlanItemsRef().empty());
        auto* abe = t.project->GetActivities().Back();
        EXPECT_NE(abe, t.activity);
        EXPECT_EQ(abe->GetDayRange(), Offsets(7, 12));
        EXPECT_EQ(abe->GetDays(), 5);
        // The constraint is the same one as before, but its right side now names the Abe. Undo has
        // to turn it back to the activity.
        EXPECT_EQ(t.project->GetRelativeConstraints().Front()->GetRhs(), abe);
        command->Undo();
    }
    t.CheckRoundTrip(
        [&] { return std::unique_ptr<Command>(move.MakeCommand(t.activity, Offsets(7, 12), 0, 0)); });
}

// Days 10 and 11 are Thursday and Friday, 12 and 13 the weekend, and 14 the Monday after. With
// allDays 0 that makes three bars, with allDays 1 five.
TEST(TemplateActivities, AddingPutsBarsOnTemplateWorkingDaysAndAnnouncesThemOnTheTemplateSide)
{
    const struct {
        int allDays;
        std::vector<int> days;
    } cases[] = {{0, {10, 11, 14}}, {1, {10, 11, 12, 13, 14}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.allDays);
        TemplateRows t;
        EventLog log;
        AddProjectActivityCommand<TimeSpan> command(t.row, t.project, Offsets(10, 15), c.allDays);
        command.Do();
        EXPECT_EQ(TemplateRows::BarDays(*command.GetActivity()), c.days);
        // Count looks up one event type, so the add events still in the log do not disturb the
        // remove counts after Undo. The order of the events is not checked here.
        EXPECT_EQ(log.Count<TemplateAddTaskEvent>(), static_cast<int>(c.days.size()));
        EXPECT_EQ(log.Count<TemplateAddProjectActivityEvent>(), 1);
        command.Undo();
        EXPECT_EQ(log.Count<TemplateRemoveTaskEvent>(), static_cast<int>(c.days.size()));
        EXPECT_EQ(log.Count<TemplateRemoveProjectActivityEvent>(), 1);
    }
    TemplateRows t;
    t.CheckRoundTrip([&] {
        return std::make_unique<AddProjectActivityCommand<TimeSpan>>(t.row, t.project, Offsets(10, 15), 0);
    });
}

TEST(TemplateActivities, AnAddedAbeTakesTheProjectTitleAndRoundTrips)
{
    TemplateRows t;
    {
        EventLog log;
        AddProjectActivityAbeCommand<TimeSpan> command(t.row, t.project, Offsets(2, 9), 3);
        command.Do();
        EXPECT_STREQ(command.GetAbe()->Title(), "Bridge");
        // The 3 is the last constructor argument and not derived from the range, which spans seven
        // days from 2 to 8.
        EXPECT_EQ(command.GetAbe()->GetDays(), 3);
        EXPECT_EQ(command.GetAbe()->GetDayRange(), Offsets(2, 9));
        // One event and none for a bar: the row is passed in, but nothing is put on it.
        EXPECT_EQ(log.Take(), (Types<AddTemplateProjectActivityAbeEvent>()));
        command.Undo();
    }
    t.CheckRoundTrip([&] {
        return std::make_unique<AddProjectActivityAbeCommand<TimeSpan>>(t.row, t.project, Offsets(2, 9), 3);
    });
}
