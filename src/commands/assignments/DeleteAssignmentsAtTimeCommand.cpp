/*
 * Empties the requirements that overlap the 24 hours starting at day_, on both sides of the plan.
 */
#include "commands/assignments/DeleteAssignmentsAtTimeCommand.h"

#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/time/Time.h"
#include "core/time/TimeSpan.h"

template <class Task_, class Resource_, class TimeT>
void DeleteAssignmentsAtTimeCommand<Task_, Resource_, TimeT>::Remove()
{
    const TimeT end = day_.Plus(TimeSpan(1, 0, 0, 0));
    const TimeT start = day_;
    // Sharing only a boundary with the day is no overlap.
    this->ClearBothSides(
        [&](const auto& requirement) {
            const auto period = requirement.GetPeriod();
            // With day_ at 00:00 on day 5, a period from 22:00 on day 4 to 06:00 on day 5 matches
            // and loses all its pairs, even those before midnight; one that ends at 00:00 on day 5
            // does not.
            return period.From() < end && start < period.To();
        },
        [](const auto&) { return true; });
}

template class DeleteAssignmentsAtTimeCommand<Task, Resource, Time>;
template class DeleteAssignmentsAtTimeCommand<Task, Resource, TimeSpan>;
