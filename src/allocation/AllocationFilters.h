#pragma once

#include "allocation/AllocationTypes.h"
#include "core/catalogues/TaskType.h"

// Which rows and requirements take part in a pass, and which employees may work on a task.

// No work team allows a partly assigned requirement to be allocated further.
int AllowsPartialAllocation(const Task* task);
// Duty applications may always be allocated further.
int AllowsPartialAllocation(const Resource* resource);

// 1 when the row's item takes part in a pass with the given partial flag.
int PassAdmitsItem(const Task* task, int partial);
int PassAdmitsItem(const Resource* resource, int partial);

// 1 when the requirement may receive another pair: its row allows partial allocation, or none of
// its pieces is paired yet.
int IsRequirementOpen(const ActivityRequirement& requirement);
int IsRequirementOpen(const DutyApplication& requirement);

// The members of the first work team with members, from the task up through its parents; null
// when no task up to the root has any.
const TaskType::MemberList* FindWorkTeamMembers(const Task* task);
// 1 when the resource's employee belongs to the task's work team, or the task has none.
int IsPersonAllowedForTask(const Resource* resource, const Task* task);
