/*
 * Builds a graph of the project's activities, joined by a link for each relative constraint
 * between two of them, and asks the node of the resized activity how far its start or end may
 * move. Each query first resets the links' visited flags and the two counts, so queries can follow
 * one another on the same graph.
 */
#include "interaction/bars/WorkingDayEdgeLimits.h"

#include "core/plan/Plan.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"

template <class TimeT>
WorkingDayEdgeLimits<TimeT>::WorkingDayEdgeLimits(ActivityT* activity, int countAllDays)
{
    Project<TimeT>* project = activity->GetProject();
    for (ActivityT* each : project->GetActivities())
        nodes_[each] = std::make_unique<NodeT>(each, countAllDays);
    // Links point at nodes, so the nodes have to be there first; a constraint with an end outside
    // the project's list gets no link.
    for (RelativeConstraint<TimeT>* constraint : project->GetRelativeConstraints()) {
        NodeT* predecessor = FindNode(constraint->GetLhs());
        NodeT* successor = FindNode(constraint->GetRhs());
        if (predecessor && successor)
            links_.push_back(std::make_unique<LinkT>(this, predecessor, successor, constraint));
    }
    resized_ = FindNode(activity);
    // An activity outside its project's list still gets limits of its own.
    if (!resized_) resized_ = (nodes_[activity] = std::make_unique<NodeT>(activity, countAllDays)).get();
}

template <class TimeT> WorkingDayEdgeLimits<TimeT>::~WorkingDayEdgeLimits() = default;

template <class TimeT>
typename WorkingDayEdgeLimits<TimeT>::NodeT*
WorkingDayEdgeLimits<TimeT>::FindNode(const ActivityT* activity) const
{
    auto it = nodes_.find(activity);
    return it == nodes_.end() ? nullptr : it->second.get();
}

template <class TimeT> void WorkingDayEdgeLimits<TimeT>::Reset(int& earlier, int& later)
{
    for (auto& link : links_)
        link->SetVisited(0);
    // Without a plan there is no period to start from, and both counts begin at 0.
    const Plan<TimeT>* plan = resized_->GetActivity()->GetProject()->GetPlan();
    earlier = later = plan ? plan->GetPeriod().Days() : 0;
}

template <class TimeT>
void WorkingDayEdgeLimits<TimeT>::StartEdgeLimits(int& earlier, int& later, int respectRelations)
{
    Reset(earlier, later);
    resized_->StartLimits(earlier, later, respectRelations);
}

template <class TimeT>
void WorkingDayEdgeLimits<TimeT>::EndEdgeLimits(int& earlier, int& later, int respectRelations)
{
    Reset(earlier, later);
    resized_->EndLimits(earlier, later, respectRelations);
}

template class WorkingDayEdgeLimits<Time>;
template class WorkingDayEdgeLimits<TimeSpan>;
