/*
 * Builds the data that the drop rules are asked about. The constructor of RuleModel completes the
 * work teams and the people, makes a plan side and a template side from them, fills both with
 * pieces that overlap or lie apart, and last gives the plan a project with two activities. Both
 * sides come from one class over different time types, so the same situation exists in dates and
 * in time spans. Tests reach the pieces through raw pointers, which hold only while the model
 * lives.
 */
#pragma once

#include "../core/ModelFixture.h"

#include "core/catalogues/Qualification.h"
#include "core/catalogues/VagtType.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "dragdrop/DragingProjectActivity.h"

#include <memory>
#include <vector>

// A plan and a duty template, each with two task rows of one work team and the rows of three
// employees, Anna, Bo and Cy, holding the pieces the drop rules are asked about. Times are on the
// plan's days from Monday 4 March 2024, or on the template's days from its start.
namespace drop_rule_model
{
using model_fixture::Date;

template <class TimeT> struct Side {
    using ActivityItem = PlanItem<Task, Resource, TimeT>;
    using Duty = PlanItem<Resource, Task, TimeT>;

    // The structures are filled before CreateRows, so that the rows are made from complete lists.
    // Row i is then task i, or employee i with 0 for Anna, 1 for Bo and 2 for Cy. The window is
    // dereferenced for each entry and must not be null.
    Side(const Range<Time>* window, const Range<TimeT>& period, TaskType* team,
         const std::vector<std::unique_ptr<Person>>& people)
        : plan(window, period)
    {
        auto& tasks = plan.GetActivitySchema().GetStructure();
        for (int i = 0; i < 2; ++i)
            tasks.Append(new Task(&tasks, tasks, team, *window));
        plan.GetActivitySchema().CreateRows();
        auto& resources = plan.GetDutySchema().GetStructure();
        for (std::size_t i = 0; i < people.size(); ++i)
            resources.Append(new Resource(&resources, int(i) + 1, int(i) + 1, people[i].get(), *window));
        plan.GetDutySchema().CreateRows();
    }

    PlanSchemaRow<Task, Resource, TimeT>* TaskRow(int i)
    {
        return plan.GetActivitySchema().At(std::size_t(i));
    }
    PlanSchemaRow<Resource, Task, TimeT>* DutyRow(int i) { return plan.GetDutySchema().At(std::size_t(i)); }
    ActivityItem* AddItem(int task, const Range<TimeT>& period)
    {
        // The requirements come from the row's own task, and the key given to Insert is the start
        // of the very period the item has.
        auto* item = new ActivityItem(TaskRow(task), period, TaskRow(task)->GetItem()->GetTypeEntries());
        (void)TaskRow(task)->Insert(period.From(), item);
        return item;
    }
    Duty* AddDuty(int employee, const Range<TimeT>& period)
    {
        auto* row = DutyRow(employee);
        // Unlike an activity, a duty takes its requirements from the person behind the employee
        // row.
        auto* duty = new Duty(row, period, row->GetItem()->GetPerson()->GetRequirements());
        (void)row->Insert(period.From(), duty);
        return duty;
    }

    model_fixture::ModelPlan<TimeT> plan;
};

template <class Item> auto* FirstPiece(Item* item)
{
    // Needs a first requirement with at least one piece, as neither is checked. Whether the piece
    // is open or linked plays no part.
    return item->GetRequirements().Front()->GetAssignments().begin()->second.get();
}

// The piece of the item's first requirement that holds the time.
template <class Item, class TimeT> auto* PieceAt(Item* item, const TimeT& t)
{
    // The end is exclusive: with pieces 8 to 9 and 9 to 12, the time 9:00 finds the second one.
    for (const auto& entry : item->GetRequirements().Front()->GetAssignments())
        if (entry.second->From() <= t && t < entry.second->To()) return entry.second.get();
    // When no piece holds the time the first one is returned, so the caller gets a piece and not
    // null.
    return FirstPiece(item);
}

struct RuleModel {
    // Day 0 is the Monday, so PlanDay(1, 10) is Tuesday 5 March at 10:00. The day is simply added
    // to the day of the month, which stays within March up to day 27.
    static Time PlanDay(int day, int hour = 0) { return Date(2024, 3, 4 + day, hour); }
    static Range<Time> PlanHours(int day, int from, int to) { return {PlanDay(day, from), PlanDay(day, to)}; }
    static TimeSpan TemplateDay(int day, int hour = 0) { return TimeSpan(day, hour, 0, 0); }
    static Range<TimeSpan> TemplateHours(int day, int from, int to)
    {
        return {TemplateDay(day, from), TemplateDay(day, to)};
    }
    static int Minutes(const Time& t) { return t.ToMinutes(); }
    static int Minutes(const TimeSpan& s) { return s.GetMinutes(); }

    // The work team of both task rows, with one competence requirement.
    static std::unique_ptr<TaskType> Kitchen()
    {
        auto team = std::make_unique<TaskType>(1, "Kitchen", "KI", 0);
        team->GetRequirements().push_back(std::make_unique<ResourceRequirement>(100, "Cook"));
        return team;
    }

    RuleModel()
    {
        // The two teams accept different competences, which lets a case drag an activity of one
        // team over a row of the other.
        team->GetRequirements().front()->GetAccepted().push_back(&crane);
        otherTeam->GetRequirements().front()->GetAccepted().push_back(&diver);
        for (const char* name : {"Anna", "Bo", "Cy"})
            people.push_back(std::make_unique<Person>(int(people.size()) + 10, name, name, 0));
        plans =
            std::make_unique<Side<Time>>(&window, Range<Time>(PlanDay(0), PlanDay(14)), team.get(), people);
        templates = std::make_unique<Side<TimeSpan>>(&window, Range<TimeSpan>(TemplateDay(0), TemplateDay(7)),
                                                     team.get(), people);
        // Anna's 10 to 14 and Bo's 9 to 12 both lie within the activity's 8 to 16 and overlap each
        // other from 10 to 12. Cy's duty is three days later, so it can change places with Bo's,
        // while Anna's cannot.
        activity = plans->AddItem(0, PlanHours(1, 8, 16));
        annaDuty = plans->AddDuty(0, PlanHours(1, 10, 14));
        boDuty = plans->AddDuty(1, PlanHours(1, 9, 12));
        cyDuty = plans->AddDuty(2, PlanHours(4, 8, 16));
        // The same hours as in the plan, with template day 0 for plan day 1 and day 3 for day 4.
        templateActivity = templates->AddItem(0, TemplateHours(0, 8, 16));
        templateAnna = templates->AddDuty(0, TemplateHours(0, 10, 14));
        templateBo = templates->AddDuty(1, TemplateHours(0, 9, 12));
        templateCy = templates->AddDuty(2, TemplateHours(3, 8, 16));

        project = new Project<Time>(&plans->plan, &plans->plan.projects);
        plans->plan.projects.Append(project);
        projectActivity = new ProjectActivity<Time>(project, team->GetRequirements());
        project->AddActivity(projectActivity);
        // Covers the whole of day 1, from midnight to midnight, so that a duty piece of that day,
        // such as Anna's 10 to 14, can be linked to it.
        projectItem = plans->AddItem(1, Range<Time>(PlanDay(1), PlanDay(2)));
        projectItem->SetProjectActivity(projectActivity);
        drag.activity = projectActivity;
        other = new ProjectActivity<Time>(project, team->GetRequirements());
        project->AddActivity(other);
        plans->AddItem(1, Range<Time>(PlanDay(6), PlanDay(7)))->SetProjectActivity(other);
        // The drag aims at days that are free on both task rows, whose items lie on days 1 and 6.
        drag.range = Range<Day<Time>>(Day<Time>(PlanDay(3)), Day<Time>(PlanDay(4)));
    }

    // The order of the members matters. They are initialised before the constructor body uses them
    // and destroyed in reverse, so the plan and the template go before the people, teams,
    // qualifications and window they were built from.
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    Qualification crane{1, 1, "Crane", "CR"};
    Qualification diver{2, 2, "Diver", "DI"};
    std::unique_ptr<TaskType> team = Kitchen();
    std::unique_ptr<TaskType> otherTeam = model_fixture::WorkTeam(1, 2);
    std::vector<std::unique_ptr<Person>> people;
    std::unique_ptr<Side<Time>> plans;
    std::unique_ptr<Side<TimeSpan>> templates;
    PlanItem<Task, Resource, Time>* activity = nullptr;
    PlanItem<Resource, Task, Time>* annaDuty = nullptr;
    PlanItem<Resource, Task, Time>* boDuty = nullptr;
    PlanItem<Resource, Task, Time>* cyDuty = nullptr;
    PlanItem<Task, Resource, TimeSpan>* templateActivity = nullptr;
    PlanItem<Resource, Task, TimeSpan>* templateAnna = nullptr;
    PlanItem<Resource, Task, TimeSpan>* templateBo = nullptr;
    PlanItem<Resource, Task, TimeSpan>* templateCy = nullptr;
    Project<Time>* project = nullptr;
    ProjectActivity<Time>* projectActivity = nullptr;
    PlanItem<Task, Resource, Time>* projectItem = nullptr; // its one day, on the second task row
    // Another activity of the project, on the second task row's seventh day.
    ProjectActivity<Time>* other = nullptr;
    DragingProjectActivity<Time> drag;
    DragingProjectActivity<TimeSpan> templateDrag;
    // Empty until a case needs it; the model holds it so that the payload outlives the function
    // that arranged it.
    std::unique_ptr<VagtType> nightShift;
    VagtType dayShift{
        1,           1, Range<TimeSpan>(TimeSpan(0, 8, 0, 0), TimeSpan(0, 16, 0, 0)), TimeSpan(0, 8, 0, 0),
        "Day shift", 0};
};
} // namespace drop_rule_model
