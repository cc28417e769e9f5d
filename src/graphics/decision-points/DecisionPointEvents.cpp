/*
 * Turns changes to decision points into events, picking the plan or template class by the time
 * type. Attaching and detaching first change the activity's list, then publish the marker's event
 * and last the activity's, so listeners find the list already in its new state. Switching a bar's
 * markers on or off leaves the list alone and only publishes.
 */
#include "graphics/decision-points/DecisionPointEvents.h"

#include "commands/activities/PlanProjectActivityChangedEvent.h"
#include "core/projects/DecisionPoint.h"
#include "core/events/EventBus.h"
#include "core/projects/ProjectActivity.h"
#include "graphics/decision-points/DecisionPointServer.h"
#include "graphics/decision-points/PlanAddDecisionPointEvent.h"
#include "graphics/decision-points/PlanRemoveDecisionPointEvent.h"
#include "graphics/decision-points/TemplateAddDecisionPointEvent.h"
#include "commands/activities/TemplateProjectActivityChangedEvent.h"
#include "graphics/decision-points/TemplateRemoveDecisionPointEvent.h"

#include <type_traits>

template <class TimeT> void PublishDecisionPointShown(DecisionPoint<TimeT>* point, int shown)
{
    // The time type is settled at compile time, while shown is tested at run time.
    if constexpr (std::is_same_v<TimeT, Time>) {
        if (shown)
            PublishEvent(new PlanAddDecisionPointEvent(point));
        else
            PublishEvent(new PlanRemoveDecisionPointEvent(point));
    } else {
        if (shown)
            PublishEvent(new TemplateAddDecisionPointEvent(point));
        else
            PublishEvent(new TemplateRemoveDecisionPointEvent(point));
    }
}

template <class TimeT> void PublishDecisionPointsShown(DecisionPointServer<TimeT>& server)
{
    // Read once, so all points get the same answer. An activity without points publishes nothing.
    const int shown = server.ShowsDecisionPoints();
    for (DecisionPoint<TimeT>* point : server.GetProjectActivity()->DecisionPointsRef())
        PublishDecisionPointShown(point, shown);
}

template <class TimeT> void PublishActivityChanged(ProjectActivity<TimeT>* activity)
{
    if constexpr (std::is_same_v<TimeT, Time>)
        PublishEvent(new PlanProjectActivityChangedEvent(activity));
    else
        PublishEvent(new TemplateProjectActivityChangedEvent(activity));
}

template <class TimeT> void AttachDecisionPoint(DecisionPoint<TimeT>* point)
{
    point->GetActivity()->DecisionPointsRef().Append(point);
    PublishDecisionPointShown(point, 1);
    PublishActivityChanged(point->GetActivity());
}

template <class TimeT> void DetachDecisionPoint(DecisionPoint<TimeT>* point)
{
    // Remove hands back an owner of the point, and release() gives up that ownership without
    // deleting. Without it the point would be destroyed at the end of this statement, though the
    // next lines still use it and the caller is to own it.
    static_cast<void>(point->GetActivity()->DecisionPointsRef().Remove(point).release());
    PublishDecisionPointShown(point, 0);
    // The point still names its activity after leaving the list, which this call relies on.
    PublishActivityChanged(point->GetActivity());
}

// The bodies are in this source file, so other files can link only the instantiations listed here.
template void PublishDecisionPointShown(DecisionPoint<Time>*, int);
template void PublishDecisionPointShown(DecisionPoint<TimeSpan>*, int);
template void PublishDecisionPointsShown(DecisionPointServer<Time>&);
template void PublishDecisionPointsShown(DecisionPointServer<TimeSpan>&);
template void PublishActivityChanged(ProjectActivity<Time>*);
template void PublishActivityChanged(ProjectActivity<TimeSpan>*);
template void AttachDecisionPoint(DecisionPoint<Time>*);
template void AttachDecisionPoint(DecisionPoint<TimeSpan>*);
template void DetachDecisionPoint(DecisionPoint<Time>*);
template void DetachDecisionPoint(DecisionPoint<TimeSpan>*);
