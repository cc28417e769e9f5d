#pragma once

#include "CatalogueFixture.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/TaskType.h"
#include "core/plan/Structure.h"
#include "core/plan/Task.h"
#include "core/time/Range.h"
#include "core/time/Time.h"

#include <memory>
#include <string>
#include <vector>

// A plan window over March to June 2024 and one work team in the catalogue; rows are written
// with SQL in the stored form.
class TaskTreeTest : public CatalogueTest
{
protected:
    void SetUp() override;

    static Time Day(int year, int month, int day)
    {
        Time t;
        return t.SetDate(year, month, day);
    }
    static std::string Stamp(int year, int month, int day);

    void AddTask(int id, const std::string& fra, const std::string& til, int seq = 0);
    void AddLink(int id, int parent, int child, const std::string& fra, const std::string& til);
    void AddNotAvailable(int id, int task, const std::string& fra, const std::string& til);

    // A fresh structure over the window, loaded from the tables.
    std::unique_ptr<Structure<Task>> Load();

    // "id,task,fra,til" per row, by id.
    static std::vector<std::string> NotAvailableRows();
    // "id,parent,child,fra,til" per row, by id.
    static std::vector<std::string> LinkRows();

    Range<Time> window{Day(2024, 3, 1), Day(2024, 7, 1)};
    TaskType* team = nullptr;
};

// The top-level tasks, or the children of a task, as "id:from-to" of their structure periods.
std::vector<std::string> Shape(const ptrlist<Task>& tasks);
