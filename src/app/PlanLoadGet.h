#pragma once

class ActualPlan;

// "Get plan": fills a freshly built open plan from the database, in the fixed order of the load.
// The rows it leaves out, and a failure to read, go to the plan's load gaps.
void PlanLoadGet(ActualPlan& plan);
