#pragma once

#include "core/ModelForward.h"
#include "dialogs/DialogAnswerer.h"

template <class TimeT> class DecisionPoint;

// The offsets and text of a plan decision point; on OK (1) the point holds the entered values.
using PlanEditDecisionPointDialog =
    DialogAnswerer<struct PlanEditDecisionPointDialogTag, DecisionPoint<Time>*>;
int RunPlanDecisionPointDialog(DecisionPoint<Time>* point);
