#pragma once

class ActualPlan;

// "Get plan": fills a freshly built open plan from the database, in the fixed order of the load.
void PlanLoadGet(ActualPlan& plan);
