#pragma once

#include "../core/ModelFixture.h"

#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"

#include <vector>

// An activity piece and an employee's duty, paired over a stretch of both.
struct PairedDay {
    PairedDay(const Range<Time>& activityPeriod, const Range<Time>& dutyPeriod, const Range<Time>& paired)
    {
        activity = year.AddActivity(activityPeriod);
        duty = year.AddDuty(dutyPeriod);
        model_fixture::Pair(*Own(), *Other(), paired);
        for (const auto& entry : Own()->GetAssignments())
            if (entry.second->GetPartner()) piece = entry.second.get();
    }
    Requirement<Task, Resource, Time>* Own() { return activity->GetRequirements().Front(); }
    Requirement<Resource, Task, Time>* Other() { return duty->GetRequirements().Front(); }

    model_fixture::YearPlan year;
    PlanItem<Task, Resource, Time>* activity = nullptr;
    PlanItem<Resource, Task, Time>* duty = nullptr;
    Assignment<Task, Resource, Time>* piece = nullptr;
};

// The piece objects of a requirement in order, to tell the very same pieces from equal new ones.
template <class Row, class Other>
std::vector<const void*> Objects(const Requirement<Row, Other, Time>& requirement)
{
    std::vector<const void*> objects;
    for (const auto& entry : requirement.GetAssignments())
        objects.push_back(entry.second.get());
    return objects;
}
