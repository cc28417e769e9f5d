#pragma once

#include "core/catalogues/Person.h"
#include "core/catalogues/ResourceRequirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

// What the plan side templates ask of their row objects.

// The competence requirements of the task's work team.
inline const ResourceRequirementList& CatalogueEntriesOf(const Task& task)
{
    return task.GetTypeEntries();
}

// The requirement list of the resource's employee.
inline const ResourceRequirementList& CatalogueEntriesOf(const Resource& resource)
{
    return resource.GetPerson()->GetRequirements();
}

// The period in which the row object shows on the plan.
inline const Range<Time>& RowPeriodOf(const Task& task)
{
    return task.GetEffectivePeriod();
}

inline const Range<Time>& RowPeriodOf(const Resource& resource)
{
    return resource.GetPeriod();
}
