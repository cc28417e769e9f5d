/*
 * Checks that storing a vacancy also removes the employee's assignments on duties that overlap it,
 * together with the activity assignments paired with them. The fixture builds small plan tables by
 * hand, and the tests compare the ids that remain. An overlap is found by going from the employee
 * to its resource rows, then to duties, applications and assignments. Writing the vacancy and
 * removing the assignments succeed or fail together. Deleting a vacancy brings no assignment back
 * and removes none.
 */
#include "../CatalogueFixture.h"

#include "core/catalogues/Person.h"
#include "db/catalogues/CatalogueLoading.h"
#include "db/catalogues/VacancyStore.h"
#include "db/framework/TableHelpers.h"

#include <string>
#include <vector>

namespace
{

Time At(int year, int month, int day, int hour = 0)
{
    Time t;
    return t.Set(year, month, day, hour, 0, 0);
}

// Expects a select with a single column of ids. An ORDER BY in the select is what makes the result
// comparable with a literal list.
std::vector<int> Ids(const char* select)
{
    std::vector<int> ids;
    for (const auto& row : IntRows(select, 1))
        ids.push_back(row[0]);
    return ids;
}

// Stored plans with duties of employee 1 (on resource rows 10 and 11, as in two plans) and of
// employee 2 (row 20). Duty d has application d + 100 and duty assignment d + 200; duty 101 has a
// second assignment 311. Activity assignments 401, 402 and 405 are paired with duty assignments
// 301, 302 and 305; 409 is paired with none.
class VacancyStoreTest : public CatalogueTest
{
protected:
    // LoadCatalogues creates the master tables, Vacancy among them, but the plan tables have to be
    // made here.
    void SetUp() override
    {
        CatalogueTest::SetUp();
        LoadCatalogues();
        RunSql("CREATE TABLE Resource (id           INTEGER,resourceType INTEGER,fra          DATETIME,til   "
               "       "
               "DATETIME,seq          INTEGER)");
        RunSql("CREATE TABLE PlanDuty (id       INTEGER,resource INTEGER,info     INTEGER,fra      "
               "DATETIME,til      "
               "DATETIME)");
        RunSql(
            "CREATE TABLE PlanDutyResourceApplication (id          INTEGER,vagt        INTEGER,requirement "
            "INTEGER)");
        RunSql(
            "CREATE TABLE PlanDutyAssignment (id INTEGER, requirement INTEGER, fra DATETIME, til DATETIME, "
            "autoAllocated INTEGER)");
        RunSql("CREATE TABLE PlanActivityAssignment (id INTEGER, requirement INTEGER, fra DATETIME, til "
               "DATETIME, "
               "autoAllocated INTEGER)");
        RunSql("CREATE TABLE PlanAssignment (activityAssignment INTEGER,vagtAssignment     INTEGER)");
        RunSql("INSERT INTO Resource (id, resourceType) VALUES (10, 1), (11, 1), (20, 2)");
        const struct {
            int id, resource;
            const char *fra, *til;
        } duties[] = {
            {101, 10, "2026-05-31 20:00:00", "2026-06-01 04:00:00"}, // reaches into the vacancy
            {102, 10, "2026-05-31 16:00:00", "2026-06-01 00:00:00"}, // ends at its first midnight
            {103, 10, "2026-06-08 00:00:00", "2026-06-08 08:00:00"}, // starts at its last midnight
            {104, 11, "2026-06-05 08:00:00", "2026-06-05 16:00:00"}, // the same employee in another plan
            {105, 20, "2026-06-03 08:00:00", "2026-06-03 16:00:00"}, // another employee
        };
        // Builds one chain per duty. Duty 101, for example, gets application 201, and assignment
        // 301 refers to that application.
        for (const auto& d : duties) {
            std::string id = std::to_string(d.id);
            RunSql(("INSERT INTO PlanDuty VALUES (" + id + ", " + std::to_string(d.resource) + ", 0, '" +
                    d.fra + "', '" + d.til + "')")
                       .c_str());
            RunSql(("INSERT INTO PlanDutyResourceApplication VALUES (" + std::to_string(d.id + 100) + ", " +
                    id + ", 1)")
                       .c_str());
            RunSql(("INSERT INTO PlanDutyAssignment (id, requirement) VALUES (" + std::to_string(d.id + 200) +
                    ", " + std::to_string(d.id + 100) + ")")
                       .c_str());
        }
        // Refers to application 201, so duty 101 has the two assignments 301 and 311, and both
        // have to go with it.
        RunSql("INSERT INTO PlanDutyAssignment (id, requirement) VALUES (311, 201)");
        RunSql("INSERT INTO PlanActivityAssignment (id) VALUES (401), (402), (405), (409)");
        // Assignments 303, 304 and 311 have no pair, so removing 304 and 311 has no activity
        // assignment to take along.
        RunSql("INSERT INTO PlanAssignment VALUES (401, 301), (402, 302), (405, 305)");
    }

    std::vector<int> DutyAssignments() const { return Ids("SELECT id FROM PlanDutyAssignment ORDER BY id"); }

    // Id 1 is the resourceType of resource rows 10 and 11. The employee itself is not stored.
    Person person{1, "Bo", "B", 0};
};

TEST_F(VacancyStoreTest, StoringAVacancyRemovesExactlyTheAssignmentsOfTheEmployeesOverlappingDuties)
{
    Vacance vacancy(0, Range<Time>(At(2026, 6, 1), At(2026, 6, 8)));
    EXPECT_EQ(InsertVacancy(person, vacancy), 0);

    EXPECT_EQ(vacancy.GetId(), 1) << "the first vacancy of an empty table";
    // The period runs from June 1 to June 8 at midnight. Duty 101 ends at 04:00 on June 1 and duty
    // 104 lies inside, so 301, 311 and 304 go. Duties 102 and 103 merely touch the ends, and duty
    // 105 belongs to another employee.
    EXPECT_EQ(DutyAssignments(), (std::vector<int>{302, 303, 305}));
    EXPECT_EQ(
        IntRows("SELECT activityAssignment, vagtAssignment FROM PlanAssignment ORDER BY vagtAssignment", 2),
        (std::vector<std::vector<int>>{{402, 302}, {405, 305}}));
    // Activity assignment 401 goes because its pair 301 went. 409 has no pair at all and must not
    // be mistaken for one that has just lost it.
    EXPECT_EQ(Ids("SELECT id FROM PlanActivityAssignment ORDER BY id"), (std::vector<int>{402, 405, 409}));
    EXPECT_EQ(CountBySql("SELECT COUNT(*) FROM PlanDuty"), 5u) << "duties and applications stay";
    EXPECT_EQ(CountBySql("SELECT COUNT(*) FROM PlanDutyResourceApplication"), 5u);
    EXPECT_EQ(CountBySql("SELECT COUNT(*) FROM Vacancy WHERE person = 1 AND id = 1"), 1u);
}

TEST_F(VacancyStoreTest, UpdatingRemovesTheAssignmentsOfTheNewPeriodAndDeletingNone)
{
    struct Case {
        const char* name;
        Range<Time> period;
        std::vector<int> remaining;
    };
    const std::vector<int> all{301, 302, 303, 304, 305, 311};
    // The day before overlaps duties 101 and 102, which removes 301, 302 and 311. The last day
    // overlaps duty 103 alone, which removes 303.
    const Case cases[] = {
        {"no duty in the period", Range<Time>(At(2026, 6, 10), At(2026, 6, 12)), all},
        {"the day before", Range<Time>(At(2026, 5, 31), At(2026, 6, 1)), {303, 304, 305}},
        {"the last day", Range<Time>(At(2026, 6, 8), At(2026, 6, 9)), {301, 302, 304, 305, 311}},
    };
    // July has no duties, so storing this vacancy leaves all six assignments for the updates that
    // follow.
    Vacance vacancy(0, Range<Time>(At(2026, 7, 1), At(2026, 7, 2)));
    ASSERT_EQ(InsertVacancy(person, vacancy), 0);
    ASSERT_EQ(DutyAssignments(), all);
    for (const Case& c : cases) {
        // All six assignments are written anew in each round, so one case does not start from what
        // the previous one left.
        RunSql("DELETE FROM PlanDutyAssignment WHERE id <> 0");
        for (int id : all)
            RunSql(("INSERT INTO PlanDutyAssignment (id, requirement) VALUES (" + std::to_string(id) + ", " +
                    std::to_string(id == 311 ? 201 : id - 100) + ")")
                       .c_str());
        vacancy.SetPeriod(c.period);
        EXPECT_EQ(UpdateVacancy(person, vacancy), 0) << c.name;
        EXPECT_EQ(DutyAssignments(), c.remaining) << c.name;
    }

    // This period covers duties 101 and 104, whose assignments are present after the last case, so
    // a deletion that removed assignments would be noticed.
    vacancy.SetPeriod(Range<Time>(At(2026, 6, 1), At(2026, 6, 8)));
    EXPECT_EQ(DeleteVacancy(person, vacancy), 0);
    EXPECT_EQ(CountBySql("SELECT COUNT(*) FROM Vacancy"), 0u);
    EXPECT_EQ(DutyAssignments(), cases[2].remaining) << "deleting a vacancy touches no assignment";
}

TEST_F(VacancyStoreTest, AssignmentsGoOnlyWithAVacancyThatWasWritten)
{
    Vacance vacancy(0, Range<Time>(At(2026, 6, 1), At(2026, 6, 8)));
    // With the column renamed the vacancy itself cannot be written, and then no assignment may be
    // removed either.
    RunSql("ALTER TABLE Vacancy RENAME COLUMN til TO other");
    EXPECT_NE(InsertVacancy(person, vacancy), 0);
    EXPECT_EQ(DutyAssignments().size(), 6u);
    RunSql("ALTER TABLE Vacancy RENAME COLUMN other TO til");

    // The deletion fails half-way: the vacancy is not kept either.
    RunSql("ALTER TABLE PlanAssignment RENAME COLUMN vagtAssignment TO other");
    // The vacancy can be written this time, but its pairs cannot be found through the renamed
    // column. Everything done up to that point has to be undone, including the vacancy row.
    EXPECT_NE(InsertVacancy(person, vacancy), 0);
    EXPECT_EQ(CountBySql("SELECT COUNT(*) FROM Vacancy"), 0u);
    EXPECT_EQ(DutyAssignments().size(), 6u);
    EXPECT_EQ(CountBySql("SELECT COUNT(*) FROM PlanActivityAssignment"), 4u);
}

TEST_F(CatalogueTest, AVacancyIsStoredBeforeAnyPlanExists)
{
    // None of the plan tables exist after this, and their absence must not make the insert fail.
    LoadCatalogues();
    Person person(1, "Bo", "B", 0);
    Vacance vacancy(0, Range<Time>(At(2026, 6, 1, 12), At(2026, 6, 8)));
    EXPECT_EQ(InsertVacancy(person, vacancy), 0);
    // The time of day is stored as given. The start is not cut to midnight when the vacancy is
    // written.
    EXPECT_EQ(TextRows("SELECT fra FROM Vacancy"), (std::vector<std::string>{"2026-06-01 12:00:00"}));
}

} // namespace
