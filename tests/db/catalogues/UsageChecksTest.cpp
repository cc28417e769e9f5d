/*
 * Tests the checks that tell whether a catalogue entry is still referred to: 1 means unused and 0
 * means in use. The tests add rows that refer to an id, or tables that cannot be read, and ask
 * again. The entries exist in memory only, because the checks look for their ids in the referring
 * tables. A missing table counts as no reference, while a count that fails counts as in use.
 */
#include "../CatalogueFixture.h"

#include "core/catalogues/CatalogueLists.h"
#include "db/catalogues/CatalogueLoading.h"
#include "db/catalogues/UsageChecks.h"

#include <string>

namespace
{

class UsageChecksTest : public CatalogueTest
{
protected:
    // The load creates the master tables, so a test creates just the plan, task and project tables
    // it needs.
    void SetUp() override
    {
        CatalogueTest::SetUp();
        LoadCatalogues();
    }
    Qualification competence{7, 1, "X", "X"};
};

TEST_F(UsageChecksTest, ACompetenceIsInUseWhileAnyRequirementOrEmployeeRefersToIt)
{
    EXPECT_EQ(IsQualificationUnused(competence), 1) << "the project-activity tables do not exist yet";

    struct Case {
        const char* name;
        const char* create; // null: a master table, created by the load
        const char* row;
    };
    const Case cases[] = {
        {"work-team requirement", nullptr, "INSERT INTO AcceptedQualification VALUES (3, 1, 7)"},
        {"employee", nullptr, "INSERT INTO ResourceQualification VALUES (4, 2, 7)"},
        {"plan project activity",
         "CREATE TABLE PlanProjectActivityAcceptedQualification (Requirement   INTEGER,Priority      "
         "INTEGER,Qualification INTEGER)",
         "INSERT INTO PlanProjectActivityAcceptedQualification VALUES (5, 1, 7)"},
        {"template project activity",
         "CREATE TABLE TemplateProjectActivityAcceptedQualification (Requirement   INTEGER,Priority      "
         "INTEGER,Qualification INTEGER)",
         "INSERT INTO TemplateProjectActivityAcceptedQualification VALUES (5, 1, 7)"},
    };
    // Each source is tried alone: a row is added, the competence is in use, the tables are emptied
    // and it is unused again. A source the check overlooked would therefore fail under its own
    // name.
    for (const Case& c : cases) {
        if (c.create) RunSql(c.create);
        RunSql(c.row);
        EXPECT_EQ(IsQualificationUnused(competence), 0) << c.name;
        RunSql("DELETE FROM AcceptedQualification");
        RunSql("DELETE FROM ResourceQualification");
        RunSql("DELETE FROM PlanProjectActivityAcceptedQualification");
        RunSql("DELETE FROM TemplateProjectActivityAcceptedQualification");
        EXPECT_EQ(IsQualificationUnused(competence), 1) << c.name;
    }
    // Refers to competence 8 while the one being checked is 7.
    RunSql("INSERT INTO PlanProjectActivityAcceptedQualification VALUES (5, 1, 8)");
    EXPECT_EQ(IsQualificationUnused(competence), 1) << "another competence's row";
}

TEST_F(UsageChecksTest, EachEntryIsInUseWhileARowOfItsTableRefersToIt)
{
    // The tables of the plan and task tree, as far as the checks read them.
    RunSql("CREATE TABLE Task (id INTEGER, taskType INTEGER)");
    RunSql("CREATE TABLE PlanDuty (id INTEGER, info INTEGER)");
    RunSql("CREATE TABLE Resource (id INTEGER, resourceType INTEGER)");
    // All four entries have id 3, while the rows added below have ids 1 and 9. A check that
    // compared the row's own id instead of the reference would answer unused.
    TaskType team(3, "T", "T", 0);
    VagtType duty(3, 1);
    Person person(3, "P", "P", 1);
    WorkHourProfile profile(3, 1, "W", 0);

    EXPECT_EQ(IsTaskTypeUnused(team), 1);
    EXPECT_EQ(IsDutyTypeUnused(duty), 1);
    EXPECT_EQ(IsPersonUnused(person), 1);
    EXPECT_EQ(IsWorkHourProfileUnused(profile), 1);

    RunSql("INSERT INTO Task VALUES (1, 3)");
    RunSql("INSERT INTO PlanDuty VALUES (1, 3)");
    RunSql("INSERT INTO Resource VALUES (1, 3)");
    // A hidden employee still uses its profile.
    RunSql(
        "INSERT INTO ResourceType (id, navn, kortNavn, hidden, workHourProfile) VALUES (9, 'H', 'H', 1, 3)");
    // Each entry is now referred to by exactly one row: the team by a task, the duty type by a
    // plan duty, the employee by a resource and the profile by the hidden employee.
    EXPECT_EQ(IsTaskTypeUnused(team), 0);
    EXPECT_EQ(IsDutyTypeUnused(duty), 0);
    EXPECT_EQ(IsPersonUnused(person), 0);
    EXPECT_EQ(IsWorkHourProfileUnused(profile), 0);
}

// A duty type is used by the stored duties of plans and of duty templates alike.
TEST_F(UsageChecksTest, ADutyTypeIsInUseWhileAPlanOrTemplateDutyRefersToIt)
{
    VagtType duty(3, 1);
    EXPECT_EQ(IsDutyTypeUnused(duty), 1) << "no duty tables stored yet";
    RunSql("CREATE TABLE PlanDuty (id INTEGER, info INTEGER)");
    RunSql("CREATE TABLE TemplateDuty (id INTEGER, info INTEGER)");
    // Each table is emptied before the next is tried, so a row in PlanDuty cannot hide a check
    // that leaves out TemplateDuty.
    for (const char* table : {"PlanDuty", "TemplateDuty"}) {
        RunSql((std::string("INSERT INTO ") + table + " VALUES (1, 3)").c_str());
        EXPECT_EQ(IsDutyTypeUnused(duty), 0) << table;
        RunSql((std::string("DELETE FROM ") + table).c_str());
    }
    RunSql("INSERT INTO TemplateDuty VALUES (1, 4)");
    EXPECT_EQ(IsDutyTypeUnused(duty), 1) << "another duty type's duty";
}

TEST_F(UsageChecksTest, ACountThatFailsAnswersInUseAndAMissingTableRefersToNothing)
{
    TaskType team(3, "T", "T", 0);
    EXPECT_EQ(IsTaskTypeUnused(team), 1) << "no task tree stored yet";
    RunSql("CREATE TABLE Task (id INTEGER)"); // a table the count cannot read
    // The table exists but has no taskType column, so the count fails. The answer is then in use,
    // which keeps an entry from being taken as free to delete when its references could not be
    // read.
    EXPECT_EQ(IsTaskTypeUnused(team), 0);

    // The same rule for one of several sources: this table lacks the Qualification column, and
    // that one failed count is enough.
    RunSql("CREATE TABLE PlanProjectActivityAcceptedQualification (Requirement INTEGER)");
    EXPECT_EQ(IsQualificationUnused(competence), 0);
}

} // namespace
