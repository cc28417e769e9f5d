#include "allocation/AllocationFilters.h"

#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"

#include <algorithm>

int AllowsPartialAllocation(const Task*)
{
    return 0;
}

int AllowsPartialAllocation(const Resource*)
{
    return 1;
}

int PassAdmitsItem(const Task* task, int partial)
{
    return AllowsPartialAllocation(task) == (partial != 0 ? 1 : 0) ? 1 : 0;
}

int PassAdmitsItem(const Resource*, int)
{
    return 1;
}

namespace
{
template <class Row, class Other> int HasNoPairedPiece(const Requirement<Row, Other, Time>& requirement)
{
    for (const auto& entry : requirement.GetAssignments())
        if (entry.second->GetPartner()) return 0;
    return 1;
}
} // namespace

int IsRequirementOpen(const ActivityRequirement& requirement)
{
    if (AllowsPartialAllocation(requirement.GetPlanItem()->GetTask()) == 1) return 1;
    return HasNoPairedPiece(requirement);
}

int IsRequirementOpen(const DutyApplication& requirement)
{
    if (AllowsPartialAllocation(requirement.GetPlanItem()->GetResource()) == 1) return 1;
    return HasNoPairedPiece(requirement);
}

const TaskType::MemberList* FindWorkTeamMembers(const Task* task)
{
    for (; task; task = task->GetParent()) {
        const TaskType* team = task->GetTaskType();
        if (team && !team->GetMembers().empty()) return &team->GetMembers();
    }
    return nullptr;
}

int IsPersonAllowedForTask(const Resource* resource, const Task* task)
{
    const TaskType::MemberList* members = FindWorkTeamMembers(task);
    if (!members) return 1;
    const Person* person = resource ? resource->GetPerson() : nullptr;
    return std::find(members->begin(), members->end(), person) != members->end() ? 1 : 0;
}
