#pragma once

#include "core/catalogues/Person.h"
#include "core/catalogues/TaskType.h"
#include "core/plan/Plan.h"
#include "core/plan/PlanItem.h"
#include "core/plan/PlanSchemaRow.h"
#include "core/plan/Requirement.h"
#include "core/plan/Resource.h"
#include "core/plan/Task.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/ProjectList.h"

#include <memory>
#include <set>

// Small plans built in code for the model tests.
namespace model_fixture
{
inline Time Date(int year, int month, int day, int hour = 0)
{
    Time t;
    return t.Set(year, month, day, hour, 0, 0);
}

inline Range<Time> Period(const Time& from, const Time& to)
{
    return Range<Time>(from, to);
}

inline TimeSpan Hours(int hours)
{
    return TimeSpan(0, hours, 0, 0);
}

inline TimeSpan Days(int days)
{
    return TimeSpan(days, 0, 0, 0);
}

// A work team with the given number of competence requirements.
inline std::unique_ptr<TaskType> WorkTeam(int requirements, int id = 1)
{
    auto team = std::make_unique<TaskType>(id, "Team", "TT", 0);
    for (int i = 0; i < requirements; ++i)
        team->GetRequirements().push_back(std::make_unique<ResourceRequirement>(100 + i, "Competence"));
    return team;
}

// The concrete kind a test needs: a plan with a project list, torn down like the open plan
// (the projects first, then the two sides).
template <class TimeT> class ModelPlan : public Plan<TimeT>
{
public:
    explicit ModelPlan(const Range<Time>* window, const Range<TimeT>& period)
        : Plan<TimeT>(window), projects(static_cast<PlanInstance*>(this))
    {
        this->SetPeriod(period);
    }

    ProjectList<TimeT> projects;
    // The activities a test builds without bars on purpose (a neighbour that only carries a
    // constraint, say): no gesture makes one, and the invariants let only these stand so.
    std::set<const ProjectActivity<TimeT>*> withoutBars;
};

// A plan over 2024 whose activity side has one leaf task of a team with two requirements and
// whose duty side has one resource.
struct YearPlan {
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    std::unique_ptr<TaskType> team = WorkTeam(2);
    std::unique_ptr<Person> person = std::make_unique<Person>(5, "Anna", "AN", 0);
    ModelPlan<Time> plan{&window, window};
    Task* task = nullptr;
    Resource* resource = nullptr;
    PlanSchemaRow<Task, Resource, Time>* taskRow = nullptr;
    PlanSchemaRow<Resource, Task, Time>* resourceRow = nullptr;

    YearPlan()
    {
        auto& tasks = plan.GetActivitySchema().GetStructure();
        task = new Task(&tasks, tasks, team.get(), window);
        tasks.Append(task);
        plan.GetActivitySchema().CreateRows();
        taskRow = plan.GetActivitySchema().Front();
        auto& resources = plan.GetDutySchema().GetStructure();
        resource = new Resource(&resources, 1, 1, person.get(), window);
        resources.Append(resource);
        plan.GetDutySchema().CreateRows();
        resourceRow = plan.GetDutySchema().Front();
    }

    // A new activity on the task row over the period, stored in the row.
    PlanItem<Task, Resource, Time>* AddActivity(const Range<Time>& period)
    {
        auto* item = new PlanItem<Task, Resource, Time>(taskRow, period, task->GetTypeEntries());
        taskRow->Insert(period.From(), item);
        return item;
    }

    PlanItem<Resource, Task, Time>* AddDuty(const Range<Time>& period)
    {
        auto* item = new PlanItem<Resource, Task, Time>(resourceRow, period, person->GetRequirements());
        resourceRow->Insert(period.From(), item);
        return item;
    }
};

// Stores the paired piece and fills the rest of the requirement with fresh free pieces.
template <class Row, class Other, class TimeT>
void InsertPaired(Requirement<Row, Other, TimeT>& requirement, Assignment<Row, Other, TimeT>* piece)
{
    const Range<TimeT> whole = requirement.GetPeriod();
    for (auto* old : requirement.ReleaseSegments()) {
        if (old->GetPartner())
            requirement.StoreSegment(old).release();
        else
            delete old;
    }
    requirement.StoreSegment(piece).release();
    requirement.RefillOpenAssignments(whole);
}

// Pairs the two requirements over the period: one new linked piece on each side.
template <class TimeT>
void Pair(Requirement<Task, Resource, TimeT>& activity, Requirement<Resource, Task, TimeT>& duty,
          const Range<TimeT>& period)
{
    auto* a = new Assignment<Task, Resource, TimeT>(&activity, period, 0);
    auto* d = new Assignment<Resource, Task, TimeT>(&duty, period, 0);
    a->SetPartner(d);
    d->SetPartner(a);
    InsertPaired(activity, a);
    InsertPaired(duty, d);
}
} // namespace model_fixture
