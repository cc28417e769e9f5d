#pragma once

#include "core/ModelForward.h"
#include "dialogs/DialogAnswerer.h"

template <class TimeT> class DecisionPoint;

// The offsets and text of a template decision point; on OK (1) the point holds the entered values.
using TemplateEditDecisionPointDialog =
    DialogAnswerer<struct TemplateEditDecisionPointDialogTag, DecisionPoint<TimeSpan>*>;
int RunTemplateDecisionPointDialog(DecisionPoint<TimeSpan>* point);
