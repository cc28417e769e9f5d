/*
 * Checks what a drop of one activity on the bar of another does to both, as one command that can
 * be undone and redone. SplitPlan sets the weekend options and lays activities out on the rows of
 * a DropPlan. A single parametrised test builds a target, a dragged activity and sometimes a
 * blocker from a Case, runs the command and compares the days of the bars with the expected ones.
 */
#include "../DropPlan.h"
#include "TempFolder.h"

#include "app/settings/Options.h"
#include "commands/activities/ProjectActivityAbe.h"
#include "commands/activity-dates/DropAndSplitProjectActivityCommand.h"
#include "commands/composite/CommandHooks.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/time/CalendarDays.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Days = Range<Day<Time>>;
using DropAndSplit = DropAndSplitProjectActivityCommand<Time, EmptyCommandAspect>;

Day<Time> JuneDay(int day)
{
    return Day<Time>(June(day));
}

// Weekends off; June 3 2024 is a Monday.
struct SplitPlan {
    SplitPlan()
    {
        // The members are constructed before this body runs, so the scoped folders are in place
        // when the options change.
        GetOptions().SetHasWeekEnd(1);
        GetOptions().SetWeekProfile(96);
        project = new Project<Time>(&rows.plan, &rows.plan.projects);
        rows.plan.projects.Append(project);
    }

    // An activity with a bar on every working day from the first day to the last.
    ProjectActivity<Time>* Activity(int row, int first, int last)
    {
        auto* activity = new ProjectActivity<Time>(project, rows.team->GetRequirements());
        project->AddActivity(activity);
        // The last day is included and days off are left out: from 7 to 10 the bars would lie on
        // June 7 and 10.
        for (int day = first; day <= last; ++day)
            if (IsWorkDay(JuneDay(day)))
                rows.Activity(Range<Time>(June(day), June(day + 1)), row)->SetProjectActivity(activity);
        return activity;
    }

    ScopedUserFolders folders;
    DropPlan rows;
    Project<Time>* project = nullptr;
};

std::vector<int> BarDays(const ProjectActivity<Time>* activity)
{
    std::vector<int> days;
    for (const auto& entry : activity->PlanItemsRef())
        days.push_back(entry.first.Day());
    return days;
}

// An Abe stands in the project's list like any other activity, so it is told apart by its dynamic
// type.
int AbeCount(Project<Time>* project)
{
    int abes = 0;
    for (auto* activity : project->GetActivities())
        if (dynamic_cast<ProjectActivityAbe<Time>*>(activity)) ++abes;
    return abes;
}

// A dragged activity (on the second row, from June 24) dropped on the bar of the target.
struct Case {
    const char* name;
    int targetFirst;
    int targetLast;
    int blocker; // a one-day activity on the target's row, when nonzero
    int draggedDays;
    int dropDay;
    // The range given to the command, with an exclusive end: 4 and 5 mean June 4 alone.
    int newFrom;
    int newTo;
    // Expected days of the month in order of time, so a leading 31 is May 31.
    std::vector<int> target;
    std::vector<int> second; // the split-off part; none when empty
    std::vector<int> dragged;
    int abes;
};

class DropOnABar : public ::testing::TestWithParam<Case>
{
};

TEST_P(DropOnABar, SplitsAndPushesTheTargetAsideAndUndoesAsOne)
{
    const Case& c = GetParam();
    SplitPlan plan;
    ProjectActivity<Time>* target = plan.Activity(0, c.targetFirst, c.targetLast);
    ProjectActivity<Time>* blocker = c.blocker ? plan.Activity(0, c.blocker, c.blocker) : nullptr;
    ProjectActivity<Time>* dragged = plan.Activity(1, 24, 24 + c.draggedDays - 1);
    const std::vector<int> targetBefore = BarDays(target);
    const std::size_t activitiesBefore = plan.project->GetActivities().Count();

    DropAndSplit drop(target, dragged, JuneDay(c.dropDay), Days(JuneDay(c.newFrom), JuneDay(c.newTo)), 0);
    EXPECT_EQ(drop.Do(), 1);
    // Used after Do and again after Redo, so both must lead to the same result.
    auto check = [&](const char* when) {
        EXPECT_EQ(BarDays(target), c.target) << when;
        EXPECT_EQ(BarDays(dragged), c.dragged) << when;
        EXPECT_EQ(dragged->GetRow(), plan.rows.taskRows[0]) << when;
        EXPECT_EQ(AbeCount(plan.project), c.abes) << when;
        ProjectActivity<Time>* second = nullptr;
        // Whatever is neither target, dragged nor blocker must be the split-off part. When an Abe
        // is expected it would be found here too, so its bars are not compared.
        for (auto* activity : plan.project->GetActivities())
            if (activity != target && activity != dragged && activity != blocker) second = activity;
        if (c.second.empty() && !c.abes) {
            EXPECT_EQ(second, nullptr) << when;
        } else if (!c.abes) {
            ASSERT_NE(second, nullptr) << when;
            EXPECT_EQ(BarDays(second), c.second) << when;
        }
    };
    check("done");
    drop.Undo();
    EXPECT_EQ(BarDays(target), targetBefore);
    EXPECT_EQ(BarDays(dragged).front(), 24);
    EXPECT_EQ(plan.project->GetActivities().Count(), activitiesBefore);
    EXPECT_EQ(AbeCount(plan.project), 0);
    drop.Redo();
    check("redone");
}

// In the first case June 4 goes to the dragged activity, 3 stays and the days 4 and 5 move to 5
// and 6. In the third, 6 and 7 move on by one working day to 7 and 10. In the fourth the split-off
// part needs two days but only June 5 is free before the blocker, so it becomes an Abe. In the
// last the target gives way to the front, over the weekend of June 1 and 2, to May 31, June 3 and
// 4.
INSTANTIATE_TEST_SUITE_P(
    DropAndSplit, DropOnABar,
    ::testing::Values(Case{"InsideSplitsAndPushesTheSecondPart", 3, 5, 0, 1, 4, 4, 5, {3}, {5, 6}, {4}, 0},
                      Case{"OnTheFirstDayPushesTheWholeTarget", 3, 5, 0, 1, 3, 3, 4, {4, 5, 6}, {}, {3}, 0},
                      Case{
                          "APushOverTheWeekendKeepsTheWorkingDays", 6, 7, 0, 1, 6, 6, 7, {7, 10}, {}, {6}, 0},
                      Case{"APushedPartThatNoLongerFitsBecomesAnAbe", 3, 5, 6, 1, 4, 4, 5, {3}, {}, {4}, 1},
                      Case{"OverlappingTheStartPushesLater", 4, 6, 0, 2, 3, 3, 5, {5, 6, 7}, {}, {3, 4}, 0},
                      Case{"OverlappingTheEndPushesEarlier", 3, 5, 0, 2, 5, 5, 7, {31, 3, 4}, {}, {5, 6}, 0}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
