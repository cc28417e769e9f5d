/*
 * Writes generated example databases and reads them back to check that they are whole, repeatable
 * from their seed and never left half written at their place. Open goes through the program's own
 * loaders, catalogues first, then the plan headers, the templates and the one plan, and sums what
 * it finds into Counts for comparison with the expected sizes. ContentOf compares files row by row
 * instead. The failure test counts the statements of a full write, then makes later writes fail at
 * chosen statements, and has a child process killed in the last test, which runs only there.
 */
#include "../app/PlanDatabase.h"
#include "../core/plan/PlanInvariants.h"
#include "KilledChild.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/DutyTemplateID.h"
#include "core/plan/PlanIDMap.h"
#include "core/plan/ProjectTemplateID.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/DecisionPoint.h"
#include "core/projects/Progress.h"
#include "core/projects/Project.h"
#include "core/projects/ProjectActivity.h"
#include "core/projects/RelativeConstraint.h"
#include "core/time/SpecialDayManager.h"
#include "db/catalogues/CatalogueLoading.h"
#include "db/plan/PlanRegister.h"
#include "db/templates/DutyTemplateRegister.h"
#include "db/templates/ProjectTemplateRegister.h"
#include "example/ExampleDatabase.h"
#include "platform/broker/Connection.h"
#include "platform/broker/DataFolder.h"
#include "platform/broker/StatementFault.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// What a stored example holds, counted through the program's own loading.
struct Counts {
    int employees = 0, teams = 0, competences = 0, dutyTypes = 0, profiles = 0;
    int employeesWithProfile = 0, teamsWithMembers = 0, vacancies = 0, specialDays = 0;
    int projectTemplates = 0, dutyTemplates = 0, templateDecisionPoints = 0, templateConstraints = 0;
    int projects = 0, activities = 0, constraints = 0, deadlines = 0, notes = 0, progress = 0;
    // A requirement is counted whether or not anyone is assigned to it; a pair is an assigned
    // piece that has a partner.
    int decisionPoints = 0, duties = 0, requirements = 0, pairs = 0;
    // Projects whose start week is the week their first activity starts in; projects planned
    // short of their man-days and over them.
    int startWeeksOfFirstActivity = 0, plannedShort = 0, plannedOver = 0;
};

class ExampleDatabaseTest : public PlanDatabaseTest
{
protected:
    // Seed and start are both fixed, so two calls with the same seed describe the same example,
    // which the comparisons of whole contents rely on.
    static ExampleParameters Parameters(std::uint64_t seed = 7)
    {
        ExampleParameters parameters;
        parameters.seed = seed;
        // A Monday, so that the dates of the tests stay the same.
        parameters.start = Date(2025, 3, 3);
        return parameters;
    }

    // Open passes this file's name without its extension to the connection, so the two must be
    // changed together.
    static std::string ExampleFile() { return (fs::path(DataFolderPath()) / "OribastDemo.db").string(); }

    // Nothing of the example at its place: neither the file nor what its write leaves beside it.
    static ::testing::AssertionResult NoExample()
    {
        // The -wal and -shm files are SQLite's own companions of an open database. They are looked
        // for beside both the final name and the .new name.
        for (const char* suffix : {"", "-wal", "-shm", ".new", ".new-wal", ".new-shm"})
            if (fs::exists(ExampleFile() + suffix))
                return ::testing::AssertionFailure() << "found " << suffix;
        return ::testing::AssertionSuccess();
    }

    // Zero in an ordinary run. In the child of the crash test it is the number of the statement to
    // die at, and the tests that check it first skip themselves there.
    static unsigned KillAt() { return KillAtStatement(); }

    // A failed ASSERT leaves only this helper, not the test that called it, so the caller still
    // runs on to its own checks.
    void Write(const std::string& file, const ExampleParameters& parameters)
    {
        std::string failure;
        ASSERT_TRUE(WriteExampleDatabase(file, parameters, failure)) << failure;
        EXPECT_TRUE(failure.empty()) << failure;
    }

    // Every row of every table of the file.
    static std::vector<std::string> ContentOf(const std::string& file)
    {
        // All files are read through the one shared connection, so it is closed again before the
        // next file is opened.
        EXPECT_EQ(GetODBCConnection()->OpenFile(file), 1);
        std::vector<std::string> content = DatabaseContent();
        GetODBCConnection()->Close();
        return content;
    }

    // Opens the example as the program does and counts what it holds; the plan is left open and
    // checked after every step of the count.
    Counts Open()
    {
        Counts c;
        EXPECT_EQ(GetODBCConnection()->Open("", "", "OribastDemo"), 1);
        LoadCatalogues();
        LoadPlanIDs();
        for (const auto& [key, person] : *PersonList) {
            ++c.employees;
            c.employeesWithProfile += person->GetWorkHourProfile() ? 1 : 0;
            c.vacancies += static_cast<int>(person->GetVacancies().Count());
            // The first requirement of an employee holds the competences, so an empty set here
            // means an employee without any.
            EXPECT_FALSE(person->GetRequirements().front()->GetAccepted().empty()) << person->GetName();
            EXPECT_STRNE(person->GetShortName(), "") << person->GetName();
        }
        for (const auto& [key, team] : *TaskTypeList) {
            ++c.teams;
            c.teamsWithMembers += team->GetMembers().empty() ? 0 : 1;
            EXPECT_FALSE(team->GetRequirements().empty()) << team->GetTitle();
        }
        c.competences = static_cast<int>(QualificationList->Count());
        c.dutyTypes = static_cast<int>(VagtTypeList->Count());
        c.profiles = static_cast<int>(WorkHourProfileList->Count());
        c.specialDays = static_cast<int>(GetSpecialDayManager().GetSpecialDates().size());

        std::vector<std::unique_ptr<ProjectTemplateID>> templates;
        LoadProjectTemplateIDs(templates);
        c.projectTemplates = static_cast<int>(templates.size());
        // Each template is loaded into a plan of its own that lives for one turn of the loop; the
        // constraints and decision points are summed over all templates.
        for (const auto& header : templates) {
            TemplatePlan plan(*header);
            plan.Load();
            EXPECT_TRUE(PlanInvariants(plan)) << header->title.Chars();
            c.templateConstraints += static_cast<int>(plan.GetProject()->GetRelativeConstraints().Count());
            for (const auto* activity : plan.GetProject()->GetActivities())
                c.templateDecisionPoints += static_cast<int>(activity->DecisionPointsRef().Count());
        }
        std::vector<std::unique_ptr<DutyTemplateID>> duties;
        LoadDutyTemplateIDs(duties);
        c.dutyTemplates = static_cast<int>(duties.size());

        EXPECT_EQ(GetPlanIDMap().size(), 1u);
        // ASSERT cannot be used in a function that returns a value, so the check is repeated as an
        // early return. Without it an empty map would be dereferenced below; the caller gets the
        // counts made so far.
        if (GetPlanIDMap().size() != 1) return c;
        OpenPlan(*GetPlanIDMap().begin()->second);
        ActualPlan* plan = GetActualPlan();
        EXPECT_NE(plan, nullptr);
        if (!plan) return c;
        EXPECT_TRUE(PlanInvariants(*plan));
        // Opening changes nothing that a save would have to write.
        EXPECT_FALSE(IsPlanModified());
        for (Project<Time>* project : plan->GetProjectList()) {
            ++c.projects;
            // Starts at the end of the plan and is lowered by each activity, so the order of the
            // activities does not matter. A project without activities keeps the plan's end.
            Time first = plan->GetPeriod().To();
            for (ProjectActivity<Time>* activity : project->GetActivities())
                first = std::min(first, activity->GetDayRange().From().AsTime());
            c.startWeeksOfFirstActivity += project->GetStartAt() == first.GetWeekNumber() ? 1 : 0;
            // With 20 man-days and 15 planned the rest is 5 and the project counts as short; with
            // 23 planned it is -3 and counts as over. An exact match, or a project without
            // man-days, counts as neither.
            const int rest = project->GetManDays() - project->GetPlannedDays();
            c.plannedShort += project->GetManDays() > 0 && rest > 0 ? 1 : 0;
            c.plannedOver += project->GetManDays() > 0 && rest < 0 ? 1 : 0;
            c.constraints += static_cast<int>(project->GetRelativeConstraints().Count());
            for (ProjectActivity<Time>* activity : project->GetActivities()) {
                ++c.activities;
                c.deadlines += activity->GetAbsoluteConstraint() ? 1 : 0;
                c.notes += activity->HasNotes() ? 1 : 0;
                c.progress += activity->ProgressRef().EnteredProgress().valid ? 1 : 0;
                c.decisionPoints += static_cast<int>(activity->DecisionPointsRef().Count());
            }
        }
        for (const auto* row : plan->GetDutySchema())
            c.duties += static_cast<int>(row->Count());
        // Only the activity side is walked, so each pair is met from one end. Pieces are counted
        // one by one, so a requirement with two partnered pieces adds two pairs.
        for (const auto* row : plan->GetActivitySchema())
            for (const auto& [start, item] : *row)
                for (const auto* requirement : item->GetRequirements()) {
                    ++c.requirements;
                    for (const auto& [from, piece] : requirement->GetAssignments())
                        c.pairs += piece->GetPartner() ? 1 : 0;
                }
        return c;
    }
};

TEST_F(ExampleDatabaseTest, TheSmallFirmOpensWholeThroughTheProgramsOwnLoading)
{
    if (KillAt()) GTEST_SKIP();
    Write(ExampleFile(), Parameters());
    // Setting KEEP to a path saves a copy of the example there. The copy is made before the
    // program opens the file.
    if (std::getenv("KEEP"))
        fs::copy_file(ExampleFile(), std::getenv("KEEP"), fs::copy_options::overwrite_existing);
    // Checked before Open, since opening the database could itself create a -wal file.
    EXPECT_FALSE(fs::exists(ExampleFile() + ".new"));
    EXPECT_FALSE(fs::exists(ExampleFile() + "-wal"));
    const Counts c = Open();
    // The catalogues of a firm of about 25.
    EXPECT_EQ(c.employees, 25);
    EXPECT_EQ(c.teams, 6);
    EXPECT_EQ(c.teamsWithMembers, 6);
    EXPECT_EQ(c.competences, 9);
    EXPECT_EQ(c.dutyTypes, 4);
    EXPECT_EQ(c.profiles, 3);
    // Both bounds matter: the example must show employees with a work hour profile and employees
    // without one.
    EXPECT_GE(c.employeesWithProfile, 10);
    EXPECT_LT(c.employeesWithProfile, c.employees);
    EXPECT_GE(c.vacancies, 3);
    EXPECT_EQ(c.specialDays, 2);
    // Three project templates with constraints and decision points, two duty templates.
    EXPECT_EQ(c.projectTemplates, 3);
    EXPECT_GE(c.templateConstraints, 15);
    EXPECT_EQ(c.templateDecisionPoints, 3);
    EXPECT_EQ(c.dutyTemplates, 2);
    // Seven projects of the plan with their content, their duties and the allocation; the place of
    // an eighth, a fit-out, stays free for the planner's own drop.
    EXPECT_EQ(c.projects, 7);
    // The project list shows each one's start week and the man-days left.
    EXPECT_EQ(c.startWeeksOfFirstActivity, c.projects);
    EXPECT_GE(c.plannedShort, 2);
    EXPECT_GE(c.plannedOver, 2);
    EXPECT_GE(c.activities, 40);
    EXPECT_GE(c.constraints, 40);
    EXPECT_GE(c.deadlines, 3);
    EXPECT_GE(c.notes, 5);
    EXPECT_EQ(c.progress, 2);
    EXPECT_GE(c.decisionPoints, 6);
    // At least 1,000 duties, an average of 40 for each of the 25 employees.
    EXPECT_GE(c.duties, 25 * 40);
    // Most of the work is allocated but some is left open: with 300 requirements, 151 to 299 pairs
    // pass.
    EXPECT_GT(c.pairs, c.requirements / 2);
    EXPECT_LT(c.pairs, c.requirements);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
    // The checks above only set bounds, so the exact numbers go into the test report.
    RecordProperty("pairs", c.pairs);
    RecordProperty("requirements", c.requirements);
}

TEST_F(ExampleDatabaseTest, TwoRunsWithOneSeedWriteEqualTablesAndAnotherSeedAnotherFirm)
{
    if (KillAt()) GTEST_SKIP();
    const std::string folder = DataFolderPath();
    // The files are written straight into this folder, so it is made sure to exist first.
    fs::create_directories(folder);
    Write(folder + "/first.db", Parameters(3));
    Write(folder + "/second.db", Parameters(3));
    Write(folder + "/other.db", Parameters(4));
    const std::vector<std::string> first = ContentOf(folder + "/first.db");
    // Guards the comparisons below: two files that were both empty would also be equal.
    EXPECT_GT(first.size(), 2000u);
    EXPECT_EQ(ContentOf(folder + "/second.db"), first);
    EXPECT_NE(ContentOf(folder + "/other.db"), first);
}
// The sizes the benchmarks measure: 200 employees, 50 projects, 2,000 activities and about 40,000
// assignment pairs over a year.
TEST_F(ExampleDatabaseTest, TheReferenceScaleMakesTheBenchmarksPlan)
{
    if (!std::getenv("ORIBAST_EXAMPLE_REFERENCE")) GTEST_SKIP() << "runs as test_example_reference";
    // Only the scale is replaced; seed and start stay those of the small example.
    ExampleParameters parameters = Parameters();
    parameters.scale = ExampleScale::Reference();
    Write(ExampleFile(), parameters);
    const Counts c = Open();
    EXPECT_EQ(c.employees, 200);
    EXPECT_EQ(c.projects, 50);
    EXPECT_EQ(c.activities, 2000);
    // More than 48,000 duties, that is over 240 for each employee in the year.
    EXPECT_GT(c.duties, 200 * 240);
    // The pairs may miss the intended 40,000 by less than a tenth either way.
    EXPECT_GT(c.pairs, 36000);
    EXPECT_LT(c.pairs, 44000);
}

// A write that fails at any point is told and leaves nothing; one that is killed leaves no
// example either, and the next write puts a whole one in place.
TEST_F(ExampleDatabaseTest, AWriteThatFailsOrIsKilledPartWayLeavesNoExample)
{
    if (KillAt()) GTEST_SKIP();
    // Armed with 0, the fault only counts: the write must succeed, and its number of statements
    // places the faults below.
    ArmStatementFault(0);
    // Written under another name, so that the example's own place is still empty when NoExample
    // looks at it.
    Write(DataFolderPath() + "/counted.db", Parameters());
    const unsigned statements = CountedStatements();
    DisarmStatementFault();
    EXPECT_GT(statements, 1000u);
    const std::vector<std::string> whole = ContentOf(DataFolderPath() + "/counted.db");
    // Spread over the whole write: of 5,000 statements these are 1,000, 2,000, 3,000, 4,000 and
    // 4,999, the last one close to the end, when nearly all is written.
    for (unsigned n :
         {statements / 5, 2 * statements / 5, 3 * statements / 5, 4 * statements / 5, statements - 1}) {
        SCOPED_TRACE("failed at statement " + std::to_string(n) + " of " + std::to_string(statements));
        std::string failure;
        ArmStatementFault(n);
        EXPECT_FALSE(WriteExampleDatabase(ExampleFile(), Parameters(), failure));
        DisarmStatementFault();
        // The text of the fault must be in the message, which shows that the write failed for this
        // reason and not for another.
        EXPECT_NE(failure.find(StatementFaultText), std::string::npos) << failure;
        EXPECT_TRUE(NoExample());
    }
    // A killed process cannot tidy up, so only the example itself must be absent here; NoExample
    // would also object to leftovers beside it.
    EXPECT_TRUE(RunChildKilledAt("ExampleDatabaseTest.ChildWritesUntilItIsKilled", statements / 2));
    EXPECT_FALSE(fs::exists(ExampleFile()));
    Write(ExampleFile(), Parameters());
    EXPECT_TRUE(fs::exists(ExampleFile()));
    EXPECT_FALSE(fs::exists(ExampleFile() + ".new"));
    // Equal to the undisturbed write of the same parameters, so nothing of the killed run has
    // found its way into the new file.
    EXPECT_EQ(ContentOf(ExampleFile()), whole);
}

// The child of the crash test.
TEST_F(ExampleDatabaseTest, ChildWritesUntilItIsKilled)
{
    if (!KillAt()) GTEST_SKIP() << "runs only as the child of the crash test";
    // The order counts: the connection is closed before the data folder changes, and ExampleFile()
    // is asked only afterwards, so the path lies in the parent's folder, where the parent looks
    // for it.
    GetODBCConnection()->Close();
    UseParentDataFolder();
    ArmStatementFault(KillAt(), StatementFaultAction::Kill);
    std::string failure;
    // The result is not checked, because the process is meant to die inside this call; the parent
    // judges the outcome.
    WriteExampleDatabase(ExampleFile(), Parameters(), failure);
}
} // namespace
