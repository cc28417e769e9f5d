#pragma once

#include "PlanDatabase.h"

#include "core/framework/ModelForward.h"
#include "core/plan/PlanID.h"

#include <memory>
#include <string>
#include <vector>

class Person;
class TaskType;

// A plan of two weeks from Monday 4 March 2024, stored in the working database and opened again, with
// one work team of two requirements ("Joiner", "Helper"), employees, a project "HB Harbour" and its
// activities, and the duties the activities' pieces are linked to. The tests add what they print.
class PrintoutPlanTest : public PlanDatabaseTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The employees, in this order, each with the one requirement of a new employee.
    void AddEmployees(const std::vector<std::string>& names);
    // A project activity on the task row with its own copy of the team's requirements, or of a
    // team of `requirements` requirements.
    ProjectActivity<Time>* AddActivity(const char* title, int requirements = 2);
    PlanItem<Task, Resource, Time>* AddBar(ProjectActivity<Time>* activity, const Range<Time>& period);
    PlanItem<Resource, Task, Time>* AddDuty(int employee, const Range<Time>& period);
    // Links the requirement of the bar with the duty over the period.
    void Link(PlanItem<Task, Resource, Time>* bar, int requirement, PlanItem<Resource, Task, Time>* duty,
              const Range<Time>& period);
    // Anna and Bo, the activity "Roof" with two placed days and "Watch" overnight, as stored and
    // reopened:
    // - Tuesday 5 March 08:00-16:00: Anna does the joiner's part whole, Bo the helper's 08:00-12:00;
    // - Saturday 9 March 08:00-12:30: Anna the joiner's part, nobody the helper's;
    // - Thursday 7 March 22:00 to Friday 06:00: Anna watches;
    // - "Walls" on Wednesday 6 March with nobody on it.
    void AddTheWeek();
    // Saves the plan and opens it again from the database.
    void StoreAndReopen();

    static std::string DateText(int day);
    static Range<Time> Hours(int day, int fromHour, int fromMinute, int toHour, int toMinute, int toDay = 0);

    std::unique_ptr<PlanID> row;
    std::vector<TaskType*> teams; // owned by the catalogue
    std::vector<Person*> people;  // owned by the catalogue
    Project<Time>* project = nullptr;
};
