/*
 * Drives moves, resizes, drops, splits and a divide of project activities over runs of days off
 * and compares the bars with expected lists. ClosurePlan builds a dated plan around a closure,
 * MondayTemplate an undated template of 28 days; both dump their plan as text, which is how undo
 * and refusals are checked. MoveTo and ResizeEndTo go through Gesture, which lays the activities
 * out in a MovingProject, puts them back and only then makes the commands, so the edit happens
 * when the caller calls Do.
 */
#include "../core/Closure.h"
#include "DropPlan.h"
#include "PlanDump.h"
#include "TempFolder.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activity-dates/CreateDropProjectActivityCommand.h"
#include "commands/activity-dates/DivideProjectActivityCommand.h"
#include "commands/activity-dates/DropAndSplitProjectActivityCommand.h"
#include "commands/activity-dates/MoveProjectActivityCommand.h"
#include "commands/activity-dates/MovingProject.h"
#include "commands/activity-dates/ResizeProjectActivityCommandPolicy.h"
#include "commands/composite/CommandHooks.h"
#include "commands/composite/CompositeCommand.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using model_fixture::Date;

namespace
{
using Days = Range<Day<Time>>;
using MovePolicy = MoveProjectActivityCommandPolicy<Time, EmptyCommandAspect>;
using ResizePolicy = ResizeProjectActivityCommandPolicy<Time, EmptyCommandAspect>;
using Drop = CreateDropProjectActivityCommand<Time, EmptyCommandAspect>;
using DropAndSplit = DropAndSplitProjectActivityCommand<Time, EmptyCommandAspect>;

// 2024-<month>-<day>; 3 June 2024 is a Monday.
Day<Time> On(int month, int day)
{
    return Day<Time>(Date(2024, month, day));
}
Day<Time> JuneDay(int day)
{
    return On(6, day);
}
// The end day is not part of the range: bars on 3 to 7 June make the range 3 to 8 June.
Days JuneDays(int from, int to)
{
    return Days(JuneDay(from), JuneDay(to));
}

// A plan of two task rows with a closure: weekends off and the weekdays of 10 to 21 June special
// days, so that 8 to 23 June, sixteen days in a row, are off. The plan covers 2024, or, with a
// short period, ends inside the closure.
struct ClosurePlan {
    explicit ClosurePlan(const Range<Time>& period = {Date(2024, 1, 1), Date(2024, 12, 31)})
        : closure(period, Date(2024, 6, 10), Date(2024, 6, 22)), rows(period)
    {
        // The project needs the plan and its project list, so it is made in the body, after the
        // rows member has been constructed.
        project = new Project<Time>(&rows.plan, &rows.plan.projects);
        rows.plan.projects.Append(project);
    }

    // An activity with a bar on each of the days.
    ProjectActivity<Time>* Activity(int row, const std::vector<Day<Time>>& days)
    {
        auto* activity = new ProjectActivity<Time>(project, rows.team->GetRequirements());
        project->AddActivity(activity);
        // Each day gets a bar of its own, from its midnight to the next, and is then tied to the
        // activity. Days off between the listed days simply stay without a bar, so a list such as
        // 5, 6, 7, 24, 25 June gives one activity with a gap.
        for (const Day<Time>& day : days)
            rows.Activity(Range<Time>(day.AsTime(), MoveDays(day, 1).AsTime()), row)
                ->SetProjectActivity(activity);
        return activity;
    }
    ProjectActivity<Time>* Activity(int row, int firstJuneDay, int lastJuneDay)
    {
        std::vector<Day<Time>> days;
        for (int day = firstJuneDay; day <= lastJuneDay; ++day)
            days.push_back(JuneDay(day));
        return Activity(row, days);
    }
    void Link(ProjectActivity<Time>* lhs, ProjectActivity<Time>* rhs)
    {
        project->AddRelativeConstraint(new RelativeConstraint<Time>(0, lhs, rhs, 0, 0));
    }
    std::string Dump() const { return plan_dump::Dump(rows.plan, &rows.plan.projects); }

    // The order of the members matters: the folders and the closure are set up before the plan is
    // built and are taken down after it is destroyed.
    ScopedUserFolders folders;
    ScopedClosure closure;
    DropPlan rows;
    Project<Time>* project = nullptr;
};

// The bars of an activity as "month/day" texts.
std::vector<std::string> Bars(const ProjectActivity<Time>* activity)
{
    std::vector<std::string> days;
    for (const auto& entry : activity->PlanItemsRef())
        days.push_back(std::to_string(entry.first.Month()) + "/" + std::to_string(entry.first.Day()));
    return days;
}
std::vector<std::string> JuneBars(std::initializer_list<int> days)
{
    std::vector<std::string> bars;
    for (int day : days)
        bars.push_back("6/" + std::to_string(day));
    return bars;
}

// The move and resize gestures' model: the grabbed activity is laid out at the pivot day (a move)
// or given the range (a resize of its end), the linked ones follow; the release's commands go
// into one composite.
std::unique_ptr<Command> Gesture(ProjectActivity<Time>* grabbed, const Day<Time>& pressed,
                                 const std::function<int(MovingProject<Time>&)>& step,
                                 ProjectActivityCommandPolicy<Time>& policy)
{
    // The graph lives only inside this function, while the commands run later in the caller, so
    // they must carry what they need themselves.
    MovingProject<Time> graph(grabbed, 1);
    graph.Lift();
    // The pivot is the day on which the grab began; it has to be set after Lift and before the
    // step, which places the activities relative to it.
    graph.GetRoot()->TakePivotInitializer()->Initialize(pressed);
    EXPECT_EQ(step(graph), 1);
    EXPECT_EQ(graph.IsComplete(), 1);
    // The lifted activities go back before any command is made. The commands thus start from the
    // unchanged plan, and Undo has the original bars to return to.
    graph.PutBack();
    auto composite = std::make_unique<CompositeCommand>(0);
    graph.MakeCommands<EmptyCommandAspect>(policy, *composite);
    return composite;
}

std::unique_ptr<Command> MoveTo(ProjectActivity<Time>* grabbed, const Day<Time>& pressed,
                                const Day<Time>& day)
{
    // The policy ends with this function, before the command is run, so no command may keep a
    // reference to it.
    MovePolicy move;
    return Gesture(
        grabbed, pressed, [&](MovingProject<Time>& graph) { return graph.MoveTo(day, 0); }, move);
}

std::unique_ptr<Command> ResizeEndTo(ProjectActivity<Time>* grabbed, const Day<Time>& end)
{
    ResizePolicy resize;
    // A resize keeps the first day and replaces only the end, which is exclusive: for bars from 27
    // May, an end of 4 June makes 3 June the last bar.
    const Days range(grabbed->GetDayRange().From(), end);
    return Gesture(
        grabbed, range.From(),
        [&](MovingProject<Time>& graph) { return graph.Step(range, 0, MovingLinks::Outgoing); }, resize);
}
} // namespace

// The bars of every activity of the project, each as a list, in a canonical order.
std::vector<std::vector<std::string>> AllBars(const Project<Time>& project)
{
    std::vector<std::vector<std::string>> all;
    for (const auto* activity : project.GetActivities())
        all.push_back(Bars(activity));
    // Sorting the lists makes the comparison independent of the order in which the project holds
    // its activities, which a split changes. The order is that of the texts, so "6/24" comes
    // before "6/5"; the bars inside a list are not reordered.
    std::sort(all.begin(), all.end());
    return all;
}

// Every gesture and drop across the closure keeps the working days of the activities it moves:
// their bars go over the closure to the days after it. Undo gives back the exact bars, Redo the
// new ones.
TEST(DaysOff, EveryMovePushResizeAndDropKeepsTheWorkingDaysAcrossAClosure)
{
    const struct {
        const char* name;
        std::function<std::unique_ptr<Command>(ClosurePlan&)> build;
        // One list for each activity the project holds after Do. The first case shows the walk:
        // five bars from 3 June moved to 4 June take 4, 5, 6 and 7 June, and the fifth goes over
        // the sixteen days off to 24 June.
        std::vector<std::vector<std::string>> bars;
    } cases[] = {
        {"a move a day later",
         [](ClosurePlan& p) { return MoveTo(p.Activity(0, 3, 7), JuneDay(3), JuneDay(4)); },
         {JuneBars({4, 5, 6, 7, 24})}},
        {"a move onto the closure lands after it",
         [](ClosurePlan& p) { return MoveTo(p.Activity(0, 3, 7), JuneDay(3), JuneDay(12)); },
         {JuneBars({24, 25, 26, 27, 28})}},
        {"a move back across it",
         [](ClosurePlan& p) { return MoveTo(p.Activity(0, 24, 28), JuneDay(24), JuneDay(7)); },
         {JuneBars({7, 24, 25, 26, 27})}},
        {"a moved predecessor pushes its successor over it",
         [](ClosurePlan& p) {
             // The predecessor's end goes from 1 June to 4 June, because its last bar moves over
             // the weekend from 31 May to 3 June. The successor's start follows by the same three
             // days, from 3 to 6 June, and its last three bars land behind the closure.
             auto* before = p.Activity(0, {On(5, 27), On(5, 28), On(5, 29), On(5, 30), On(5, 31)});
             p.Link(before, p.Activity(0, 3, 7));
             return MoveTo(before, On(5, 27), On(5, 28));
         },
         {{"5/28", "5/29", "5/30", "5/31", "6/3"}, JuneBars({6, 7, 24, 25, 26})}},
        {"a resized predecessor pushes its successor over it",
         [](ClosurePlan& p) {
             // The same push as in the move above, but the predecessor keeps its first day and
             // gains the bar of 3 June, so it ends with six bars while the successor still has
             // five.
             auto* before = p.Activity(0, {On(5, 27), On(5, 28), On(5, 29), On(5, 30), On(5, 31)});
             p.Link(before, p.Activity(0, 3, 7));
             return ResizeEndTo(before, JuneDay(4));
         },
         {{"5/27", "5/28", "5/29", "5/30", "5/31", "6/3"}, JuneBars({6, 7, 24, 25, 26})}},
        {"an end resized over it gains the day after it",
         [](ClosurePlan& p) { return ResizeEndTo(p.Activity(0, 3, 7), JuneDay(25)); },
         {JuneBars({3, 4, 5, 6, 7, 24})}},
        {"a drop before it",
         [](ClosurePlan& p) {
             // The range 6 to 27 June holds exactly five working days: 6, 7, 24, 25 and 26 June.
             Drop drop(p.Activity(0, 3, 7), p.rows.taskRows[1], JuneDay(6), JuneDays(6, 27), 0);
             // The caller takes over the result, which has to outlive the drop object that made
             // it.
             return std::unique_ptr<Command>(drop.GetResult());
         },
         {JuneBars({6, 7, 24, 25, 26})}},
        {"an Abe dropped before it",
         [](ClosurePlan& p) {
             // Turns the activity into an Abe first: the range 4 to 9 June has only the four
             // working days 4 to 7 June for five bars. This command is run and destroyed while the
             // case is being built.
             MovePolicy toAbe;
             std::unique_ptr<Command>(toAbe.MakeCommand(p.Activity(0, 3, 7), JuneDays(4, 9), 0, 0))->Do();
             // The Abe has taken the activity's place and is the last entry of the project, so it
             // is fetched from there instead of using the old pointer.
             Drop drop(p.project->GetActivities().Back(), p.rows.taskRows[1], JuneDay(6), JuneDays(6, 27), 0);
             return std::unique_ptr<Command>(drop.GetResult());
         },
         {JuneBars({6, 7, 24, 25, 26})}},
        {"a drop on a bar pushes the split-off part over it",
         [](ClosurePlan& p) {
             // The one-day activity from 26 June lands on the bar of 5 June. The bars before it, 3
             // and 4 June, stay; those of 5, 6 and 7 June become the split-off part and move to 6,
             // 7 and 24 June.
             return std::make_unique<DropAndSplit>(p.Activity(0, 3, 7), p.Activity(1, 26, 26), JuneDay(5),
                                                   JuneDays(5, 6), 0);
         },
         {JuneBars({3, 4}), JuneBars({5}), JuneBars({6, 7, 24})}},
        {"a divide keeps the bars on both sides of it",
         [](ClosurePlan& p) {
             // The bars already lie on both sides of the closure, and the expected days are the
             // same five: dividing may not shift any of them.
             auto* a = p.Activity(0, {JuneDay(5), JuneDay(6), JuneDay(7), JuneDay(24), JuneDay(25)});
             return std::make_unique<DivideProjectActivityCommand<Time>>(a);
         },
         {JuneBars({5, 6, 7, 24, 25})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClosurePlan p;
        // Declared after the plan, so the command is destroyed first even when an assertion leaves
        // the loop early.
        std::unique_ptr<Command> command = c.build(p);
        ASSERT_NE(command, nullptr);
        // Taken after the build, because building creates the activities and, for the Abe, already
        // runs a command.
        const std::string before = p.Dump();
        EXPECT_NE(command->Do(), 0);
        EXPECT_TRUE(PlanInvariants(p.rows.plan));
        std::vector<std::vector<std::string>> expected = c.bars;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(AllBars(*p.project), expected);
        const std::string after = p.Dump();
        command->Undo();
        EXPECT_EQ(p.Dump(), before);
        command->Redo();
        EXPECT_EQ(p.Dump(), after);
        // The command is destroyed in its undone state; what it then frees must not be anything
        // the restored plan still uses, so the dump is compared once more.
        command->Undo();
        command.reset();
        EXPECT_EQ(p.Dump(), before);
    }
}

// A plan that ends inside the closure (1 to 20 June): after 7 June no working day is left. Every
// gesture and command that would need one refuses and changes nothing; the limits say so.
TEST(DaysOff, AClosureThatLeavesNoWorkingDayRefusesAndChangesNothing)
{
    const Range<Time> shortPlan(Date(2024, 6, 1), Date(2024, 6, 20));
    {
        SCOPED_TRACE("the move limits and the step");
        ClosurePlan p(shortPlan);
        auto* a = p.Activity(0, 3, 7);
        MovingProject<Time> graph(a, 1);
        int left = 0;
        int right = 0;
        graph.MoveLimits(left, right);
        // The plan's working days are exactly 3 to 7 June and the bars fill them all: 1 and 2 June
        // are a weekend and from 8 June everything is off. There is no step to either side.
        EXPECT_EQ(right, 0);
        EXPECT_EQ(left, 0);
        graph.Lift();
        graph.GetRoot()->TakePivotInitializer()->Initialize(JuneDay(3));
        EXPECT_EQ(graph.MoveTo(JuneDay(4), 0), 0);
        EXPECT_EQ(graph.IsComplete(), 0);
        // The refused step leaves the layout where it was, and PutBack is still due, since Lift
        // took the activity out.
        EXPECT_EQ(graph.GetRoot()->GetRange(), JuneDays(3, 8));
        graph.PutBack();
    }
    const struct {
        const char* name;
        std::function<std::unique_ptr<Command>(ClosurePlan&)> build;
    } refusals[] = {
        {"a move past the last working day",
         [](ClosurePlan& p) {
             // Between 4 and 20 June only four working days are left for five bars. The command
             // made directly refuses, whereas the policy's MakeCommand, used elsewhere here,
             // answers such a lack with an Abe.
             return std::make_unique<MoveProjectActivityCommand<Time, EmptyCommandAspect>>(
                 p.Activity(0, 3, 7), JuneDays(4, 20), 0);
         }},
        {"a drop whose push runs out of the plan",
         [](ClosurePlan& p) {
             // The drop takes 6 June, so the bars of 6 and 7 June would need 7 June and one more
             // working day, which the plan does not have.
             return std::make_unique<DropAndSplit>(p.Activity(0, 5, 7), p.Activity(1, 3, 3), JuneDay(6),
                                                   JuneDays(6, 7), 0);
         }},
        {"a drop of bars where no working day is left",
         [](ClosurePlan& p) {
             auto* a = p.Activity(0, 3, 7);
             // This first command is only asked whether its bars found a place: from 6 June on
             // there are two working days, 6 and 7 June, for five bars. It is never run; the loop
             // gets a second one built alike.
             DropProjectActivityCommand<Time, EmptyCommandAspect> drop(p.rows.taskRows[1], a, JuneDay(6),
                                                                       JuneDays(6, 20), 0);
             EXPECT_EQ(drop.IsPlaced(), 0);
             return std::make_unique<DropProjectActivityCommand<Time, EmptyCommandAspect>>(
                 p.rows.taskRows[1], a, JuneDay(6), JuneDays(6, 20), 0);
         }},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.name);
        ClosurePlan p(shortPlan);
        std::unique_ptr<Command> command = c.build(p);
        const std::string before = p.Dump();
        EXPECT_EQ(command->Do(), 0);
        EXPECT_EQ(command->HasEffect(), 0);
        EXPECT_EQ(p.Dump(), before);
        // Undo after a refused Do must do nothing, as there is no change to take back.
        command->Undo();
        EXPECT_EQ(p.Dump(), before);
        command.reset();
        EXPECT_EQ(p.Dump(), before);
    }
}

// A drop that the free days cannot take whole keeps every day: an activity whose new range
// lacks working days becomes an Abe of its five days, and an Abe dropped where no working day is
// left stays an Abe of five days at its new place, rather than an activity without a bar.
TEST(DaysOff, ADropWithoutRoomForItsDaysKeepsThemAsAnAbe)
{
    for (bool fromAbe : {false, true}) {
        SCOPED_TRACE(fromAbe ? "an Abe" : "an activity");
        ClosurePlan p(Range<Time>(Date(2024, 6, 1), Date(2024, 6, 20)));
        ProjectActivity<Time>* dropped = p.Activity(0, 3, 7);
        if (fromAbe) {
            MovePolicy toAbe;
            std::unique_ptr<Command>(toAbe.MakeCommand(dropped, JuneDays(4, 9), 0, 0))->Do();
            // From here on the Abe is what gets dropped; the activity it was made from is no
            // longer the project's entry.
            dropped = p.project->GetActivities().Back();
        }
        // The activity starts on 6 June, where two working days remain for its five; the Abe
        // starts on 12 June, inside the closure, where none remains.
        const Day<Time> day = fromAbe ? JuneDay(12) : JuneDay(6);
        Drop drop(dropped, p.rows.taskRows[1], day, Days(day, JuneDay(20)), 0);
        std::unique_ptr<Command> command(drop.GetResult());
        const std::string before = p.Dump();
        ASSERT_EQ(command->Do(), 1);
        auto* abe = dynamic_cast<ProjectActivityAbe<Time>*>(p.project->GetActivities().Back());
        ASSERT_NE(abe, nullptr);
        EXPECT_EQ(abe->GetDays(), 5);
        EXPECT_EQ(abe->GetRow(), p.rows.taskRows[1]);
        // The days are kept as a number in the Abe, and the activity it wraps has no bars left.
        EXPECT_TRUE(abe->GetDecorated()->PlanItemsRef().empty());
        command->Undo();
        EXPECT_EQ(p.Dump(), before);
    }
}

namespace
{
// A project template of four weeks whose only working day is Monday: six days off follow every
// working day, the longest run a template knows. Day 0 is a Monday.
struct MondayTemplate {
    MondayTemplate()
    {
        GetOptions().SetHasWeekEnd(1);
        // 126 has six bits set and one clear, matching the six days off and the one working day.
        GetOptions().SetWeekProfile(126);
        auto& tasks = plan.GetActivitySchema().GetStructure();
        tasks.Append(new Task(&tasks, tasks, 1, team.get()));
        plan.GetActivitySchema().CreateRows();
        // The row exists only once CreateRows has run on the structure that holds the task.
        row = plan.GetActivitySchema().Front();
        project = new Project<TimeSpan>(&plan, &plan.projects);
        plan.projects.Append(project);
    }
    // The options are not part of this object and outlive it, so the profile is set again for the
    // tests that follow.
    ~MondayTemplate() { GetOptions().SetWeekProfile(96); }

    ProjectActivity<TimeSpan>* Activity(const std::vector<int>& days)
    {
        auto* activity = new ProjectActivity<TimeSpan>(project, team->GetRequirements());
        project->AddActivity(activity);
        for (int day : days) {
            const Range<TimeSpan> period(model_fixture::Days(day), model_fixture::Days(day + 1));
            auto* bar = new PlanItem<Task, Resource, TimeSpan>(row, period, row->GetItem()->GetTypeEntries());
            row->Insert(period.From(), bar);
            bar->SetProjectActivity(activity);
        }
        return activity;
    }
    static std::vector<int> Bars(const ProjectActivity<TimeSpan>* activity)
    {
        std::vector<int> days;
        for (const auto& entry : activity->PlanItemsRef())
            days.push_back(entry.first.Days());
        return days;
    }
    std::string Dump() const { return plan_dump::Dump(plan, &plan.projects); }

    ScopedUserFolders folders;
    // The plan keeps the address of the window and its task uses the work team, so both are
    // declared before the plan and destroyed after it.
    Range<Time> window{Date(1980, 1, 1), Date(2099, 12, 31)};
    std::unique_ptr<TaskType> team = model_fixture::WorkTeam(1);
    model_fixture::ModelPlan<TimeSpan> plan{&window, Range<TimeSpan>(TimeSpan(), model_fixture::Days(28))};
    PlanSchemaRow<Task, Resource, TimeSpan>* row = nullptr;
    Project<TimeSpan>* project = nullptr;
};

Day<TimeSpan> Offset(int day)
{
    return Day<TimeSpan>(model_fixture::Days(day));
}
} // namespace

// In a template the gestures walk the template's working days: over six days off at a time, and
// no further than the template's last day.
TEST(DaysOff, TemplateGesturesWalkOverEveryDayOffAndStopAtTheTemplatesEnd)
{
    using Graph = MovingProject<TimeSpan>;
    // The working days are 0, 7, 14 and 21. A move to day 1 goes on to day 7, so {0, 7} becomes
    // {7, 14}; an end at day 15 takes in day 14. A move of {14, 21} to day 15 would need days 21
    // and 28, and 28 is past the last day, 27.
    const struct {
        const char* name;
        std::vector<int> bars;
        std::function<int(Graph&)> step;
        int accepted;
        std::vector<int> after;
    } cases[] = {
        {"a move onto a day off", {0, 7}, [](Graph& g) { return g.MoveTo(Offset(1), 0); }, 1, {7, 14}},
        {"an end resized over six days off",
         {0, 7},
         [](Graph& g) {
             return g.Step(Range<Day<TimeSpan>>(Offset(0), Offset(15)), 0, MovingLinks::Outgoing);
         },
         1,
         {0, 7, 14}},
        {"a move past the last Monday",
         {14, 21},
         [](Graph& g) { return g.MoveTo(Offset(15), 0); },
         0,
         {14, 21}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MondayTemplate t;
        ProjectActivity<TimeSpan>* activity = t.Activity(c.bars);
        const std::string before = t.Dump();
        // The same steps as in Gesture, which only takes activities with dates, and here a refused
        // step is allowed too.
        Graph graph(activity, 1);
        graph.Lift();
        graph.GetRoot()->TakePivotInitializer()->Initialize(activity->GetDayRange().From());
        EXPECT_EQ(c.step(graph), c.accepted);
        EXPECT_EQ(graph.IsComplete(), c.accepted);
        graph.PutBack();
        CompositeCommand composite(0);
        MoveProjectActivityCommandPolicy<TimeSpan, EmptyCommandAspect> move;
        ResizeProjectActivityCommandPolicy<TimeSpan, EmptyCommandAspect> resize;
        // Only a resize changes the number of bars. For a refused case the numbers are equal, so
        // the move policy is used.
        const bool resizing = c.after.size() != c.bars.size();
        graph.MakeCommands<EmptyCommandAspect>(
            resizing ? static_cast<ProjectActivityCommandPolicy<TimeSpan>&>(resize) : move, composite);
        // After a refused step the commands are still made but not run; neither the attempt nor
        // making them may have changed the template.
        if (!c.accepted) {
            EXPECT_EQ(t.Dump(), before);
            continue;
        }
        composite.Do();
        EXPECT_EQ(MondayTemplate::Bars(activity), c.after);
        composite.Undo();
        EXPECT_EQ(t.Dump(), before);
    }
}
