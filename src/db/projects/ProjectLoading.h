#pragma once

#include "core/framework/ModelForward.h"
#include "core/time/Day.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

#include <functional>

// Puts a loaded activity that has no plan items on its task's row as a wrapper over its stored
// days and working-day length, in the activity's place in its project. The editing layer, which
// owns the wrapper class, installs it.
template <class TimeT>
using LoadedActivityWrapper =
    std::function<void(ProjectActivity<TimeT>& activity, PlanSchemaRow<Task, Resource, TimeT>& row,
                       const Range<Day<TimeT>>& days, int workingDays)>;

void SetLoadedActivityWrapper(LoadedActivityWrapper<Time> wrapper);
void SetLoadedActivityWrapper(LoadedActivityWrapper<TimeSpan> wrapper);

// Every project with an activity overlapping the period, and every project without activities.
void LoadPlanProjects(PlanSchema<Task, Resource, Time>& schema, ProjectList<Time>& list,
                      const Range<Time>& period);
// 1 when the project row was added to the list, 0 when it was there already or has no row.
int LoadPlanProjectById(PlanSchema<Task, Resource, Time>& schema, ProjectList<Time>& list, int id);
void LoadTemplateProjects(PlanSchema<Task, Resource, TimeSpan>& schema, ProjectList<TimeSpan>& list,
                          int templateId);

// After the plan items were attached: an activity without items becomes a wrapper on its task's
// row, or leaves the model (not the database) when its task has no row.
void MatchLoadedPlanActivities(PlanSchema<Task, Resource, Time>& schema);
void MatchLoadedTemplateActivities(PlanSchema<Task, Resource, TimeSpan>& schema);

// The stored planned days are a total; in memory a project keeps the remainder beyond its
// activities' person-days.
void DeductPlannedActivityDays(ProjectList<Time>& list);
void DeductTemplatePlannedActivityDays(ProjectList<TimeSpan>& list);
