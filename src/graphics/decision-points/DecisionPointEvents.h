#pragma once

#include "core/framework/ModelForward.h"

template <class TimeT> class DecisionPoint;
template <class TimeT> class DecisionPointServer;

// Tells the activity view that the point's marker is to be shown (nonzero) or taken away: the plan
// or template event, by the point's time type.
template <class TimeT> void PublishDecisionPointShown(DecisionPoint<TimeT>* point, int shown);
// The same for every decision point of the bar's activity, in list order, by the bar's state.
template <class TimeT> void PublishDecisionPointsShown(DecisionPointServer<TimeT>& server);
// Tells the bars of the activity that something they show of it changed.
template <class TimeT> void PublishActivityChanged(ProjectActivity<TimeT>* activity);
// Appends the point at the end of its activity's list and tells the markers and the bars.
template <class TimeT> void AttachDecisionPoint(DecisionPoint<TimeT>* point);
// Takes every occurrence of the point out of its activity's list, handing it to the caller, and
// tells the markers and the bars.
template <class TimeT> void DetachDecisionPoint(DecisionPoint<TimeT>* point);
