#pragma once

#include "commands/assignments/AssignmentChangeRecord.h"
#include "core/framework/ModelForward.h"
#include "core/plan/Assignment.h"
#include "core/plan/Requirement.h"
#include "core/time/Time.h"

// The two plan sides as the allocation sees them: employees' duties offer their applications,
// activities demand their requirements; the pieces of both are assignments.
using DutySchema = PlanSchema<Resource, Task, Time>;
using ActivitySchema = PlanSchema<Task, Resource, Time>;
using DutyRow = PlanSchemaRow<Resource, Task, Time>;
using ActivityRow = PlanSchemaRow<Task, Resource, Time>;
using Duty = PlanItem<Resource, Task, Time>;
using Activity = PlanItem<Task, Resource, Time>;
using DutyApplication = Requirement<Resource, Task, Time>;
using ActivityRequirement = Requirement<Task, Resource, Time>;
using DutyPiece = Assignment<Resource, Task, Time>;
using ActivityPiece = Assignment<Task, Resource, Time>;
using DutyChangeRecord = AssignmentChangeRecord<Resource, Task, Time>;
using ActivityChangeRecord = AssignmentChangeRecord<Task, Resource, Time>;
