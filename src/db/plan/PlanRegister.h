#pragma once

class PlanID;

// Table Plan: the titled periods the user opens. A plan row owns no content.

// Empties the plan cache and reads every row into it.
void LoadPlanIDs();
// Each gives 0 or the code of the failed statement. Insert gives the plan the next id first: one
// above every stored and every listed plan.
int InsertPlanRecord(PlanID& plan);
int UpdatePlanRecord(const PlanID& plan);
// Only the row goes; no content is deleted.
int DeletePlanRecord(const PlanID& plan);
