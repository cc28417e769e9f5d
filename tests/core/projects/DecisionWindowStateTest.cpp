/*
 * Checks how the decision windows of an activity combine into one state for a given day: 0 without
 * a window or before it opens, 1 while it is open, 2 once one has passed. Each case builds a fresh
 * year plan with one activity and asks for the state on a day in March 2024. The order of the
 * points must not matter.
 */
#include "../ModelFixture.h"

#include "core/projects/DecisionPoint.h"
#include "core/projects/DecisionWindowState.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using model_fixture::Date;
using model_fixture::Days;

// An activity of one day, Wednesday 20 March 2024, with decision points given as (earliest,
// latest) whole days before that day.
struct DecidedActivity {
    model_fixture::YearPlan year;
    ProjectActivity<Time>* activity = nullptr;

    explicit DecidedActivity(const std::vector<std::pair<int, int>>& points)
    {
        auto* project = new Project<Time>(&year.plan, &year.plan.projects);
        year.plan.projects.Append(project);
        activity = new ProjectActivity<Time>(project);
        project->AddActivity(activity);
        // The activity gets its day from this linked plan item, and the windows count back from
        // that day.
        year.AddActivity(model_fixture::Period(Date(2024, 3, 20, 8), Date(2024, 3, 20, 16)))
            ->SetProjectActivity(activity);
        for (const auto& [earliest, latest] : points)
            activity->DecisionPointsRef().Append(new DecisionPoint<Time>(
                0, activity,
                Range<Day<TimeSpan>>(Day<TimeSpan>(Days(earliest)), Day<TimeSpan>(Days(latest)))));
    }
};

TEST(DecisionWindowStateTest, OpenAndPassedWindowsGiveTheStateOfTheDay)
{
    // The end of a window is exclusive: (10, 3) is open on the 16th and passed on the 17th. On the
    // 18th the passed window outranks the open (2, 1), so the state is 2.
    struct Case {
        std::vector<std::pair<int, int>> points;
        int day;
        int state;
    };
    // The window of (10, 3) runs from 10 March up to 17 March, that of (2, 1) from 18 up to 19 March.
    const Case cases[] = {
        {{}, 15, 0},
        {{{10, 3}}, 9, 0},
        {{{10, 3}}, 10, 1},
        {{{10, 3}}, 16, 1},
        {{{10, 3}}, 17, 2},
        {{{10, 3}}, 25, 2},
        {{{10, 3}, {2, 1}}, 12, 1},
        {{{10, 3}, {2, 1}}, 18, 2},
        {{{2, 1}, {10, 3}}, 18, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points.size() << " points, day " << c.day);
        DecidedActivity decided(c.points);
        EXPECT_EQ(DecisionWindowState(*decided.activity, Day<Time>(Date(2024, 3, c.day))), c.state);
    }
}
} // namespace
