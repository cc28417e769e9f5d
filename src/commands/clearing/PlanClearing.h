#pragma once

class ActualPlan;
class DutyTemplatePlan;
class TemplatePlan;

// The Edit menu's clearing of a whole plan, project template or duty template, run through the
// undo history of that plan. Nothing is asked; Undo takes it back. A null plan does nothing.
void ClearActualPlan(ActualPlan* plan);
void ClearTemplatePlan(TemplatePlan* plan);
void ClearDutyTemplatePlan(DutyTemplatePlan* plan);
