/*
 * Builds task trees as database rows and turns the loaded result into text that tests can compare.
 * SetUp registers the work team and loads once to create the tables; after that a test inserts
 * tasks, links and absences by SQL, calls Load, and checks it through Shape or the row queries.
 */
#include "TaskTreeFixture.h"

#include "db/plan/PlanTaskLoading.h"

#include <cstdio>

void TaskTreeTest::SetUp()
{
    CatalogueTest::SetUp();
    team = new TaskType(7, "Welders", "WE", 0);
    // AddTask writes 7 as the task type of every row, so the team has to be in the catalogue under
    // that id.
    TaskTypeList->Insert(Row<TaskType>(7, 0), team);
    // Creates the three tables.
    Load();
}

// The quotes are part of the result, for example '2024-03-04 00:00:00', because the Add methods
// paste the text into their statements as it is.
std::string TaskTreeTest::Stamp(int year, int month, int day)
{
    char text[32];
    std::snprintf(text, sizeof text, "'%04d-%02d-%02d 00:00:00'", year, month, day);
    return text;
}

void TaskTreeTest::AddTask(int id, const std::string& fra, const std::string& til, int seq)
{
    RunSql(("INSERT INTO Task (id, taskType, fra, til, seq) VALUES (" + std::to_string(id) + ", 7, " + fra +
            ", " + til + ", " + std::to_string(seq) + ")")
               .c_str());
}

void TaskTreeTest::AddLink(int id, int parent, int child, const std::string& fra, const std::string& til)
{
    RunSql(("INSERT INTO TaskStructure (id, parent, child, fra, til) VALUES (" + std::to_string(id) + ", " +
            std::to_string(parent) + ", " + std::to_string(child) + ", " + fra + ", " + til + ")")
               .c_str());
}

void TaskTreeTest::AddNotAvailable(int id, int task, const std::string& fra, const std::string& til)
{
    RunSql(("INSERT INTO TaskNotDisp (id, task, fra, til) VALUES (" + std::to_string(id) + ", " +
            std::to_string(task) + ", " + fra + ", " + til + ")")
               .c_str());
}

std::unique_ptr<Structure<Task>> TaskTreeTest::Load()
{
    // The structure is given the address of the fixture's window, so it must not outlive the test.
    auto structure = std::make_unique<Structure<Task>>(nullptr, nullptr, &window);
    LoadPlanTasks(*structure);
    return structure;
}

std::vector<std::string> TaskTreeTest::NotAvailableRows()
{
    return TextRows("SELECT id || ',' || task || ',' || fra || ',' || til FROM TaskNotDisp ORDER BY id");
}

std::vector<std::string> TaskTreeTest::LinkRows()
{
    return TextRows("SELECT id || ',' || parent || ',' || child || ',' || fra || ',' || til FROM "
                    "TaskStructure ORDER BY id");
}

namespace
{
std::string DateText(const Time& t)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d-%02d-%02d", t.Year(), t.Month(), t.Day());
    return text;
}
} // namespace

std::vector<std::string> Shape(const ptrlist<Task>& tasks)
{
    std::vector<std::string> shape;
    for (const Task* task : tasks) {
        std::string entry = std::to_string(task->GetId()) + ":";
        // Every period is followed by a space, also the last: "7:2024-03-01..2024-07-01 ". A task
        // without periods gives just "7:".
        for (const auto& [start, period] : task->GetStructurePeriods())
            entry += DateText(period->From()) + ".." + DateText(period->To()) + " ";
        shape.push_back(entry);
    }
    return shape;
}
