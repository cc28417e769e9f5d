/*
 * Builds the plans for the allocation tests and reads the resulting pieces back. AllocationWorld
 * holds the competences, persons and teams together with the plan whose rows refer to them. The
 * duty side is built with AddEmployee and then AddDuty, the activity side with AddTeam, AddTask,
 * RowOf and AddActivity; a vacancy goes in before the duties it should affect. The free functions
 * walk the assignments of a requirement and return times or the assigned person.
 */
#pragma once

#include "../core/ModelFixture.h"
#include "allocation/AllocationTypes.h"
#include "core/catalogues/Qualification.h"
#include "core/catalogues/Vacance.h"
#include "core/framework/UndoClient.h"
#include "core/framework/UndoRegistry.h"

#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

// A plan over June 2024 built in code: employees with competences, tasks with competence
// requirements, duties and activities placed by hand; its history is recorded like the open plan's.
namespace allocation_fixture
{
using model_fixture::Date;

inline Time At(int day, int hour, int minute = 0)
{
    Time t;
    return t.Set(2024, 6, day, hour, minute, 0);
}

// Both ends lie on the same day, so a period past midnight has to be made from two At calls. The
// minutes follow both hours: Span(3, 8, 16, 0, 30) is 08:00-16:30 on 3 June.
inline Range<Time> Span(int day, int fromHour, int toHour, int fromMinute = 0, int toMinute = 0)
{
    return Range<Time>(At(day, fromHour, fromMinute), At(day, toHour, toMinute));
}

// Also an UndoClient, so that the undo registry can look up a history by the plan's pointer.
class AllocPlan : public model_fixture::ModelPlan<Time>, public UndoClient
{
public:
    // The window must not be null, as it is dereferenced right here.
    AllocPlan(const Range<Time>* window) : ModelPlan<Time>(window, *window) {}
};

struct AllocationWorld {
    // 2024-06-03 is a Monday.
    Range<Time> window{Date(2024, 6, 3), Date(2024, 6, 17)};
    // A deque leaves its elements in place when it grows at the end, so pointers from Q stay
    // valid.
    std::deque<Qualification> competences;
    std::vector<std::unique_ptr<Person>> persons;
    std::vector<std::unique_ptr<TaskType>> teams;
    // Declared after the window because the plan's constructor reads it.
    std::unique_ptr<AllocPlan> plan = std::make_unique<AllocPlan>(&window);

    AllocationWorld()
    {
        SetUndoDepth(20);
        for (int id = 1; id <= 4; ++id)
            competences.emplace_back(id, id);
    }
    // The plan goes first, while the persons, teams and competences it refers to still exist.
    ~AllocationWorld() { plan.reset(); }

    // Ids start at 1 and positions at 0, so Q(1) is the first competence. Only 1 to 4 exist, and
    // the index is not checked.
    Qualification* Q(int id) { return &competences[static_cast<std::size_t>(id - 1)]; }

    std::vector<Qualification*> List(std::initializer_list<int> ids)
    {
        std::vector<Qualification*> list;
        for (int id : ids)
            list.push_back(Q(id));
        return list;
    }

    // An employee with the competences, placed on the duty side with its row.
    DutyRow* AddEmployee(std::initializer_list<int> competenceIds)
    {
        const int id = static_cast<int>(persons.size()) + 1;
        auto person = std::make_unique<Person>(id, "Employee", "EM", 0);
        // A new Person already comes with one requirement; its list is replaced by the given
        // competences.
        person->GetRequirements().front()->GetAccepted() = List(competenceIds);
        auto& resources = plan->GetDutySchema().GetStructure();
        auto* resource = new Resource(&resources, id, 0, person.get(), window);
        resources.Append(resource);
        // Moving the pointer does not move the Person, so the address given to the resource above
        // stays good.
        persons.push_back(std::move(person));
        auto* row = new DutyRow(&plan->GetDutySchema(), resource);
        plan->GetDutySchema().Append(row);
        return row;
    }

    // A work team with one competence requirement per list.
    TaskType* AddTeam(std::initializer_list<std::initializer_list<int>> requirements)
    {
        const int id = static_cast<int>(teams.size()) + 1;
        auto team = std::make_unique<TaskType>(id, "Team", "TT", 0);
        // Gives each team its own range of entry ids: team 1 gets 101, 102 and so on, team 2
        // starts at 201.
        int entryId = 100 * id;
        for (auto ids : requirements) {
            auto entry = std::make_unique<ResourceRequirement>(++entryId, "Competence");
            entry->GetAccepted() = List(ids);
            team->GetRequirements().push_back(std::move(entry));
        }
        teams.push_back(std::move(team));
        return teams.back().get();
    }

    // A top-level task of the team, or a child of the parent; RowOf gives a leaf its row.
    Task* AddTask(TaskType* team, Task* parent = nullptr)
    {
        auto& tasks = plan->GetActivitySchema().GetStructure();
        auto* task = new Task(&tasks, tasks, team, window);
        task->SetId(++taskIds_);
        if (parent)
            parent->AddChild(task);
        else
            tasks.Append(task);
        return task;
    }

    ActivityRow* RowOf(Task* task)
    {
        auto& schema = plan->GetActivitySchema();
        // A task that already has a row gets the same one back, so repeated calls add nothing.
        if (ActivityRow* row = schema.FindRow(task)) return row;
        auto* row = new ActivityRow(&schema, task);
        schema.Append(row);
        return row;
    }

    Activity* AddActivity(ActivityRow* row, const Range<Time>& period)
    {
        // The requirements come from the team's entries, one for each list given to AddTeam.
        auto* item = new Activity(row, period, row->GetItem()->GetTypeEntries());
        row->Insert(period.From(), item);
        return item;
    }

    Duty* AddDuty(DutyRow* row, const Range<Time>& period)
    {
        // The duty's applications are made from the person's requirements, which hold the
        // competences set in AddEmployee.
        auto* item = new Duty(row, period, row->GetItem()->GetPerson()->GetRequirements());
        row->Insert(period.From(), item);
        return item;
    }

    void AddVacancy(DutyRow* row, const Range<Time>& period)
    {
        Person* person = row->GetItem()->GetPerson();
        // Numbered from 1 for each person; the id is also the key in the person's list.
        const int id = static_cast<int>(person->GetVacancies().Count()) + 1;
        person->GetVacancies().Insert(id, new Vacance(id, period));
    }

private:
    int taskIds_ = 0;
};

// The paired pieces of a requirement as (from, to) of each, in start order.
template <class Row, class Other>
std::vector<Range<Time>> PairedPieces(const Requirement<Row, Other, Time>& requirement)
{
    std::vector<Range<Time>> pieces;
    for (const auto& entry : requirement.GetAssignments())
        if (entry.second->GetPartner()) pieces.push_back(entry.second->GetRange());
    return pieces;
}

// Like PairedPieces, but with the free pieces too, which shows how a pair has split a period.
template <class Row, class Other>
std::vector<Range<Time>> AllPieces(const Requirement<Row, Other, Time>& requirement)
{
    std::vector<Range<Time>> pieces;
    for (const auto& entry : requirement.GetAssignments())
        pieces.push_back(entry.second->GetRange());
    return pieces;
}

// Needs an activity with at least one requirement; the team must not have been made from an empty
// list.
inline ActivityRequirement& FirstRequirement(Activity* activity)
{
    return *activity->GetRequirements().Front();
}

inline DutyApplication& FirstApplication(Duty* duty)
{
    return *duty->GetRequirements().Front();
}

// The employee whose duty holds the partner of the requirement's first paired piece; null when none.
inline Person* AssignedPerson(const ActivityRequirement& requirement)
{
    // Stops at the first paired piece, so when several employees share the requirement, only the
    // earliest one is reported.
    for (const auto& entry : requirement.GetAssignments())
        if (const DutyPiece* partner = entry.second->GetPartner())
            return partner->GetRequirement()->GetPlanItem()->GetResource()->GetPerson();
    return nullptr;
}
} // namespace allocation_fixture
