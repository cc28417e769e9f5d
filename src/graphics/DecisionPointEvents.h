#pragma once

#include "core/ModelForward.h"

template <class TimeT> class DecisionPoint;
template <class TimeT> class DecisionPointServer;

// Tells the activity view that the point's marker is to be shown (nonzero) or taken away: the plan
// or template event, by the point's time type.
template <class TimeT> void PublishDecisionPointShown(DecisionPoint<TimeT>* point, int shown);
// The same for every decision point of the bar's activity, in list order, by the bar's state.
template <class TimeT> void PublishDecisionPointsShown(DecisionPointServer<TimeT>& server);
// Tells the bars of the activity that something they show of it changed.
template <class TimeT> void PublishActivityChanged(ProjectActivity<TimeT>* activity);
