/*
 * Compares a day with each decision window and keeps the highest state, so one window that has
 * passed outweighs others still open, and an activity without points gives 0.
 */
#include "core/projects/DecisionWindowState.h"

#include "core/projects/DecisionPoint.h"
#include "core/projects/ProjectActivity.h"

#include <algorithm>

int DecisionWindowState(const ProjectActivity<Time>& activity, const Day<Time>& day)
{
    int state = 0;
    for (const DecisionPoint<Time>* point : activity.DecisionPointsRef())
        state = std::max(state, DecisionWindowState(*point, day));
    return state;
}

int DecisionWindowState(const DecisionPoint<Time>& point, const Day<Time>& day)
{
    const Range<Day<Time>> window = point.DecisionPeriod();
    // For a window of 10 to 15, day 9 gives 0, day 14 gives 1 and day 15 gives 2.
    if (day < window.From()) return 0;
    return day < window.To() ? 1 : 2;
}
