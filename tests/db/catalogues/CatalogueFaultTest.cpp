/*
 * Checks that writing a person, a work team or a vacancy leaves no partial rows when a statement
 * fails. Each test passes a write to FailEveryStatement, which counts its statements in a good
 * run, undoes that run, and then repeats the write with the first, second and each later statement
 * failing. The snapshot before must return after each failure, and the snapshot of the good run
 * after the final write.
 */
#include "../CatalogueFixture.h"

#include "EngineSql.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/catalogues/Person.h"
#include "core/catalogues/Qualification.h"
#include "core/catalogues/TaskType.h"
#include "core/catalogues/Vacance.h"
#include "db/catalogues/CatalogueLoading.h"
#include "db/catalogues/PersonStore.h"
#include "db/catalogues/QualificationStore.h"
#include "db/catalogues/TaskTypeStore.h"
#include "db/catalogues/VacancyStore.h"
#include "platform/broker/StatementFault.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace
{

// An employee with two competences and a vacancy, and a work team of one requirement with the
// employee as member: each written whole or not at all.
class CatalogueFaultTest : public CatalogueTest
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        LoadCatalogues();
        // Stored first, because the employee and the team refer to both qualifications.
        for (Qualification* q : {&x, &y})
            ASSERT_EQ(InsertQualification(*q), 0);
    }

    std::unique_ptr<Person> Employee()
    {
        auto person = std::make_unique<Person>(0, "Bo", "B", 0);
        // A new Person already has one requirement, which takes the competences; a TaskType gets
        // its requirement added by hand in Team.
        person->GetRequirements().front()->GetAccepted() = {&x, &y};
        return person;
    }

    std::unique_ptr<TaskType> Team(Person& member)
    {
        auto team = std::make_unique<TaskType>(0, "Welders", "W", 0);
        auto requirement = std::make_unique<ResourceRequirement>(0, "Welder");
        requirement->GetAccepted().push_back(&x);
        team->GetRequirements().push_back(std::move(requirement));
        // The team keeps only a pointer, so the member must live longer than the team.
        team->GetMembers().push_back(&member);
        return team;
    }

    // Fails each statement of the write in turn: every time it answers a failure and the
    // database is as before; then it succeeds. Answers the number of statements.
    unsigned FailEveryStatement(const std::function<int()>& write)
    {
        const std::vector<std::string> before = DatabaseSnapshot();
        std::map<std::string, std::string> marks;
        // Notes for each table where its rows end now, so that rows added later can be told apart
        // and deleted.
        for (const std::string& table : TextRows(EngineSql::TableNames()))
            marks[table] = TextRows(EngineSql::AddedRowMark(table)).front();
        // Armed with 0 no statement fails and the write is merely counted.
        ArmStatementFault(0);
        const int code = write();
        // Read before the snapshot below issues statements of its own.
        const unsigned statements = CountedStatements();
        DisarmStatementFault();
        EXPECT_EQ(code, 0);
        const std::vector<std::string> after = DatabaseSnapshot();
        // The rows it added go again: the write only ever adds rows.
        for (const auto& [table, last] : marks)
            RunSql(EngineSql::DeleteAddedRows(table, last).c_str());
        EXPECT_EQ(DatabaseSnapshot(), before);
        // Stops at the first failed expectation, since later rounds would start from a database
        // that is no longer as before.
        for (unsigned n = 1; n <= statements && !::testing::Test::HasFailure(); ++n) {
            SCOPED_TRACE("failing statement " + std::to_string(n) + " of " + std::to_string(statements));
            ArmStatementFault(n);
            const int failed = write();
            // Disarmed before the snapshot, so that its queries cannot be hit by the fault.
            DisarmStatementFault();
            EXPECT_NE(failed, 0);
            EXPECT_EQ(DatabaseSnapshot(), before);
        }
        EXPECT_EQ(write(), 0);
        EXPECT_EQ(DatabaseSnapshot(), after);
        return statements;
    }

    Qualification x{0, 1, "X", "X"};
    Qualification y{0, 2, "Y", "Y"};
};

TEST_F(CatalogueFaultTest, AnEmployeeIsWrittenWholeOrNotAtAll)
{
    // The employee is built anew in every call, so no attempt sees an object changed by an earlier
    // one. More than two statements are required, or there would be little to leave half done.
    EXPECT_GT(FailEveryStatement([this] { return InsertPerson(*Employee()); }), 2u);
}

TEST_F(CatalogueFaultTest, AWorkTeamIsWrittenWholeOrNotAtAll)
{
    std::unique_ptr<Person> member = Employee();
    // The member is stored outside the tested write, so its rows belong to the snapshot before and
    // only the team's rows are at stake.
    ASSERT_EQ(InsertPerson(*member), 0);
    EXPECT_GT(FailEveryStatement([&] { return InsertTaskType(*Team(*member)); }), 2u);
}

TEST_F(CatalogueFaultTest, AVacancyIsWrittenWholeOrNotAtAll)
{
    std::unique_ptr<Person> person = Employee();
    ASSERT_EQ(InsertPerson(*person), 0);
    EXPECT_GT(FailEveryStatement([&] {
                  // Created inside the write for the same reason as the employee above: each
                  // attempt starts with id 0.
                  Vacance absence(
                      0, Range<Time>(Time().Set(2026, 6, 1, 0, 0, 0), Time().Set(2026, 6, 8, 0, 0, 0)));
                  return InsertVacancy(*person, absence);
              }),
              1u);
}

} // namespace
