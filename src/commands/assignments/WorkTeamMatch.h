#pragma once

#include "core/catalogues/ResourceRequirement.h"
#include "core/framework/ModelForward.h"

// Whether the work team of the row's task can staff enough of the activity's requirements:
// ceiling(n * threshold / 100) of its n requirements must each find an entry of the work team
// sharing an accepted competence, one entry per requirement. Without requirements it matches.
bool MatchesWorkTeam(const PlanSchemaRow<Task, Resource, Time>& row, const ProjectActivity<Time>& activity,
                     int threshold);
// The same with the threshold of the project options.
bool MatchesWorkTeam(const PlanSchemaRow<Task, Resource, Time>& row, const ProjectActivity<Time>& activity);
// The same for a list of requirements, such as a template activity's.
bool MatchesWorkTeam(const PlanSchemaRow<Task, Resource, Time>& row, const ResourceRequirementList& wanted,
                     int threshold);
