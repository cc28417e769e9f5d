/*
 * Prepares a database in which vacancies can be written and records the period of each vacancy
 * event that arrives. The recorder is a member of the fixture and subscribes in its constructor,
 * so it listens before SetUp runs. A test can then compare the rows of the table with the periods
 * published.
 */
#pragma once

#include "PlanDatabase.h"

#include "core/events/EventSubscriber.h"
#include "core/events/TypedOnEventEntry.h"
#include "core/events/VacanciesChangedEvent.h"

#include <string>
#include <vector>

namespace vacancy_fixture
{
// The periods of the vacancy events, as they arrive.
class VacancyEvents : public EventSubscriber
{
public:
    VacancyEvents()
    {
        // The entry keeps a pointer to this object, so the recorder must stay where it was
        // constructed.
        AddEntry(new TypedOnEventEntry<VacancyEvents, VacanciesChangedEvent>(this, &VacancyEvents::On));
    }
    std::vector<Range<Time>> periods;

private:
    void On(VacanciesChangedEvent* event) { periods.push_back(event->GetPeriod()); }
};
} // namespace vacancy_fixture

// A working database with the tables a vacancy's write clears the employee's assignments in.
class VacancyTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the tables are created in its database. They stay
        // empty; the clearing statements only need them to exist.
        PlanDatabaseTest::SetUp();
        for (const char* table :
             {"Resource (id INTEGER, resourceType INTEGER, fra DATETIME, til DATETIME, seq INTEGER)",
              "PlanDuty (id INTEGER, resource INTEGER, info INTEGER, fra DATETIME, til DATETIME)",
              "PlanDutyResourceApplication (id INTEGER, vagt INTEGER, requirement INTEGER)",
              "PlanDutyAssignment (id INTEGER, requirement INTEGER, fra DATETIME, til DATETIME, "
              "autoAllocated INTEGER)",
              "PlanActivityAssignment (id INTEGER, requirement INTEGER, fra DATETIME, til DATETIME, "
              "autoAllocated INTEGER)",
              "PlanAssignment (activityAssignment INTEGER, vagtAssignment INTEGER)"})
            RunSql(std::string("CREATE TABLE ") + table);
    }
    static std::vector<std::string> VacancyRows()
    {
        // One string per vacancy in id order, such as "1|5|2031-03-10 00:00:00|2031-03-20
        // 00:00:00".
        return TextRows("SELECT id || '|' || person || '|' || fra || '|' || til FROM Vacancy ORDER BY id");
    }

    vacancy_fixture::VacancyEvents events;
};
