#pragma once

class ActualPlan;

// The Functions menu's removal of assignments over the open plan's two sides, as one command
// through the plan's history. A null plan does nothing.
void RunDeleteAllAssignments(ActualPlan* plan);
void RunDeleteAutoAssignments(ActualPlan* plan);
