#pragma once

#include "core/framework/ModelForward.h"

class PlanPeriode;

// Removes the task's unavailable period as one step of the plan's undo history.
void RunRemoveMarkIndisposibleCommand(PlanInstance* plan, Task* task, PlanPeriode* period);
