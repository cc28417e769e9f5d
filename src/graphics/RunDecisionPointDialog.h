#pragma once

#include "dialogs/PlanEditDecisionPointDialog.h"
#include "dialogs/TemplateEditDecisionPointDialog.h"

template <class TimeT> class DecisionPoint;

// The decision point dialog of the point's side on a scratch point: 1 when closed with OK, the
// entered bounds and text written into it; 0 otherwise. edited is the live point the scratch point
// stands for, none for a new one.
template <class TimeT>
int RunDecisionPointDialog(DecisionPoint<TimeT>* point, const DecisionPoint<TimeT>* edited = nullptr)
{
    return RunEditDecisionPointDialog(point, edited);
}
