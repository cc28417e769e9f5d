/*
 * Gives the furthest state over all decision points: 0 before any window or without points, 1
 * inside one, 2 once one has ended.
 */
#include "core/DecisionWindowState.h"

#include "core/DecisionPoint.h"
#include "core/ProjectActivity.h"

#include <algorithm>

int DecisionWindowState(const ProjectActivity<Time>& activity, const Day<Time>& day)
{
    int state = 0;
    for (const DecisionPoint<Time>* point : activity.DecisionPointsRef()) {
        const Range<Day<Time>> window = point->DecisionPeriod();
        // The end is exclusive: for a window from 10 to 15, day 9 gives 0, day 14 gives 1 and day
        // 15 gives 2.
        if (!(day < window.From())) state = std::max(state, day < window.To() ? 1 : 2);
    }
    return state;
}
