/*
 * Sets up a small plan in memory and gives command tests short ways to put items in it and read
 * their pieces back. The constructor fills the two structures, lets each schema create its rows
 * and keeps those rows by index. Activity and Duty then file new items in a row, and the free
 * functions look into an item's requirement lines.
 */
#pragma once

#include "../core/ModelFixture.h"

#include "core/plan/Assignment.h"
#include "core/plan/PlanItem.h"
#include "core/plan/Requirement.h"

#include <memory>
#include <string>
#include <vector>

// A plan over 2024 (or the period given) with two task rows and two employees, for the commands
// that link pieces across rows and sides.
struct DropPlan {
    // The plan's initializer uses the window, so it has to be declared first. The team and both
    // persons also stand before the plan and so outlive it, as its tasks and resources are built
    // with plain pointers to them.
    Range<Time> window;
    std::unique_ptr<TaskType> team = model_fixture::WorkTeam(2);
    std::unique_ptr<Person> anna = std::make_unique<Person>(5, "Anna", "AN", 0);
    std::unique_ptr<Person> bo = std::make_unique<Person>(6, "Bo", "BO", 0);
    model_fixture::ModelPlan<Time> plan{&window, window};
    std::vector<PlanSchemaRow<Task, Resource, Time>*> taskRows;
    std::vector<PlanSchemaRow<Resource, Task, Time>*> employees;

    explicit DropPlan(const Range<Time>& period = {model_fixture::Date(2024, 1, 1),
                                                   model_fixture::Date(2024, 12, 31)})
        : window(period)
    {
        auto& tasks = plan.GetActivitySchema().GetStructure();
        for (int i = 0; i < 2; ++i)
            tasks.Append(new Task(&tasks, tasks, team.get(), window));
        // Rows are created from the structure, so the appends come first and the row pointers are
        // gathered last.
        plan.GetActivitySchema().CreateRows();
        for (auto* row : plan.GetActivitySchema())
            taskRows.push_back(row);
        auto& resources = plan.GetDutySchema().GetStructure();
        resources.Append(new Resource(&resources, 1, 1, anna.get(), window));
        resources.Append(new Resource(&resources, 2, 2, bo.get(), window));
        plan.GetDutySchema().CreateRows();
        for (auto* row : plan.GetDutySchema())
            employees.push_back(row);
    }

    // An activity item with one open piece per requirement of the work team.
    PlanItem<Task, Resource, Time>* Activity(const Range<Time>& period, int row = 0)
    {
        // The start is the item's key in the row, so two items of one row need different starts.
        auto* item = new PlanItem<Task, Resource, Time>(taskRows[row], period, team->GetRequirements());
        taskRows[row]->Insert(period.From(), item).release();
        return item;
    }
    // A duty of one open piece.
    PlanItem<Resource, Task, Time>* Duty(const Range<Time>& period, int employee = 0)
    {
        auto* item = new PlanItem<Resource, Task, Time>(employees[employee], period, anna->GetRequirements());
        employees[employee]->Insert(period.From(), item).release();
        return item;
    }
};

// 2024-06-<day> at the hour.
inline Time June(int day, int hour = 0)
{
    return model_fixture::Date(2024, 6, day, hour);
}

// Both ends lie on the same day: Hours(8, 12) is 8:00 to 12:00 on 3 June.
inline Range<Time> Hours(int from, int to, int day = 3)
{
    return Range<Time>(June(day, from), June(day, to));
}

// The line must hold at least one piece, since begin() is read without a check.
template <class Row, class Other, class TimeT>
Assignment<Row, Other, TimeT>* FirstPiece(PlanItem<Row, Other, TimeT>* item, int line = 0)
{
    return item->GetRequirements().At(line)->GetAssignments().begin()->second.get();
}

template <class Row, class Other, class TimeT>
Assignment<Row, Other, TimeT>* PieceAt(PlanItem<Row, Other, TimeT>* item, const TimeT& start, int line = 0)
{
    return item->GetRequirements().At(line)->GetAssignments().Find(start);
}

// "8-12 12-16*": each piece of the line as hours, a star on a linked one.
template <class Row, class Other, class TimeT>
std::string Pieces(PlanItem<Row, Other, TimeT>* item, int line = 0)
{
    std::string text;
    for (const auto& entry : item->GetRequirements().At(line)->GetAssignments()) {
        if (!text.empty()) text += " ";
        // Hours are whole, so 8:30 prints as 8. An end at midnight has second 0 of the day and is
        // taken as 86400, which makes 18:00 to midnight "18-24" and not "18-0".
        text +=
            std::to_string(entry.second->From().SecondOfDay() / 3600) + "-" +
            std::to_string(
                (entry.second->To().SecondOfDay() == 0 ? 86400 : entry.second->To().SecondOfDay()) / 3600);
        if (entry.second->GetPartner()) text += "*";
    }
    return text;
}
