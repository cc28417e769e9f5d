#pragma once

#include "core/framework/ModelForward.h"

class ActualPlan;

// "Save plan": writes every change of the open plan in one transaction, in the fixed order of
// the save and its 15 progress steps. When any write fails, the transaction is rolled back, the
// plan's flags, ids and removed-id lists are put back, the user is told once, and the answer is
// false; the plan stays modified so that the next save writes everything again.
bool PlanLoadSave(ActualPlan& plan);

// The project part of the save; the pending materials stay listed until the save is committed.
void SavePlanProjectContent(ProjectList<Time>& projects, unsigned& counter);
