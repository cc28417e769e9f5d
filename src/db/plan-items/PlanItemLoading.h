#pragma once

#include "core/framework/ModelForward.h"
#include "core/plan/PlanLoadGaps.h"
#include "core/time/Range.h"
#include "db/plan-items/PlanItemLookups.h"

// Rebuild one side of the open plan or of a template from its joined item and requirement rows.
// The rows, and for activities the projects, must be loaded first.
void LoadPlanActivities(PlanSchema<Task, Resource, Time>& schema, const TaskLookup& tasks,
                        RequirementsById<Task, Resource, Time>& requirements, ProjectList<Time>& projects,
                        const Range<Time>& period);
void LoadTemplateActivities(PlanSchema<Task, Resource, TimeSpan>& schema, const TaskLookup& tasks,
                            RequirementsById<Task, Resource, TimeSpan>& requirements,
                            ProjectList<TimeSpan>& projects, int templateId);
// The duties it leaves out, also those without any application row, which the joined read does not
// see, go to the gaps where given.
void LoadPlanDuties(PlanSchema<Resource, Task, Time>& schema, const ResourceLookup& resources,
                    RequirementsById<Resource, Task, Time>& applications, const Range<Time>& period,
                    PlanLoadGaps* gaps = nullptr);
void LoadTemplateDuties(PlanSchema<Resource, Task, TimeSpan>& schema, const ResourceLookup& resources,
                        RequirementsById<Resource, Task, TimeSpan>& applications, int templateId);
