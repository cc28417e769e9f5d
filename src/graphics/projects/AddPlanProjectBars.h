#pragma once

#include "core/framework/ModelForward.h"

class Graphic;

// Adds to the target the bars of every project activity whose row is the given row, projects and
// activities in list order.
void AddPlanProjectBars(Graphic* target, ProjectList<Time>& projects,
                        PlanSchemaRow<Task, Resource, Time>* row);
void AddTemplateProjectBars(Graphic* target, ProjectList<TimeSpan>& projects,
                            PlanSchemaRow<Task, Resource, TimeSpan>* row);
