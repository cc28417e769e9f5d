/*
 * Rates the day against each decision window and returns the highest rating.
 */
#include "views/DecisionState.h"

#include "core/DecisionPoint.h"
#include "core/ProjectActivity.h"

#include <algorithm>

int GetDecisionState(const ProjectActivity<Time>& activity, const Day<Time>& day)
{
    int state = 0;
    for (const DecisionPoint<Time>* point : activity.DecisionPointsRef()) {
        const Range<Day<Time>> window = point->DecisionPeriod();
        // For a window from 5 to 8, day 4 gives 0, days 5 to 7 give 1 and day 8 gives 2.
        const int value = day < window.From() ? 0 : day < window.To() ? 1 : 2;
        state = std::max(state, value);
    }
    return state;
}
