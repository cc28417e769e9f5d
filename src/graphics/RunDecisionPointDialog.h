#pragma once

#include "core/ModelForward.h"
#include "dialogs/PlanEditDecisionPointDialog.h"
#include "dialogs/TemplateEditDecisionPointDialog.h"

#include <type_traits>

template <class TimeT> class DecisionPoint;

// The decision point dialog of the point's side: 1 when closed with OK, the edited offsets and
// text written into the point; 0 otherwise.
template <class TimeT> int RunDecisionPointDialog(DecisionPoint<TimeT>* point)
{
    if constexpr (std::is_same_v<TimeT, Time>)
        return RunPlanDecisionPointDialog(point);
    else
        return RunTemplateDecisionPointDialog(point);
}
