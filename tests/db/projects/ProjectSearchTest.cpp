/*
 * Searches stored projects by a piece of their title and deletes project templates, both checked
 * against rows written here. The search tests show that characters with a meaning in SQL or in a
 * LIKE pattern are taken as plain text, first by the titles found and then by the statement and
 * values a recorder sees. The deletion test builds two templates alike and expects the second to
 * survive in every table.
 */
#include "../PlanStorageFixture.h"

#include "db/framework/TableHelpers.h"
#include "db/projects/ProjectSearch.h"
#include "db/templates/ProjectTemplateDeletion.h"
#include "platform/broker/StatementRecorder.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace model_fixture;

namespace
{

// Gives the titles in sorted order, so that a test does not depend on the order in which the
// search finds them.
std::vector<std::string> Found(const std::string& text)
{
    ProjectCandidateList list;
    SearchProjects(text.c_str(), list);
    std::vector<std::string> titles;
    for (const auto& candidate : list)
        titles.emplace_back(candidate->title);
    std::sort(titles.begin(), titles.end());
    return titles;
}

} // namespace

using ProjectSearchTest = PlanStorageTest;

TEST_F(ProjectSearchTest, TheTextIsMatchedLiterally)
{
    {
        StoredPlan stored;
        // Two pairs differ just where a wildcard would match: an unescaped % in the text 50% would
        // also find 500, and an unescaped _ would also find the X.
        for (const char* title :
             {"Raise 50% now", "Raise 500 now", "O'Brien's barn", "Under_score", "UnderXscore"}) {
            auto* project = new Project<Time>(&stored.plan, &stored.plan.projects);
            project->TitleRef().Assign(title);
            stored.plan.projects.Append(project);
        }
        stored.Save();
    }
    struct Case {
        std::string text;
        std::vector<std::string> titles;
    };
    // Case does not matter, as o'brien finds O'Brien. The mark ! escapes the wildcards and so must
    // be escaped itself to find nothing here. An empty text finds every project. The expected
    // titles are in byte order, where X comes before _.
    const Case cases[] = {
        {"50%", {"Raise 50% now"}},
        {"o'brien", {"O'Brien's barn"}},
        {"'", {"O'Brien's barn"}},
        {"n's b", {"O'Brien's barn"}},
        {"r_s", {"Under_score"}},
        {"' OR '1'='1", {}},
        {"!", {}},
        {std::string(400, 'x'), {}},
        {"", {"O'Brien's barn", "Raise 50% now", "Raise 500 now", "UnderXscore", "Under_score"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Found(c.text), c.titles) << c.text;
    // The five projects are still there after the texts with quotes have been through the search.
    EXPECT_EQ(TableSize("PlanProject"), 5u);
}

// The text reaches the data source as a value of the statement, never as a part of it.
TEST_F(ProjectSearchTest, TheTextTravelsAsABoundValue)
{
    struct Recorder : StatementRecorder {
        void Ran(const std::string& sql, const std::vector<RecordedValue>& parameters) override
        {
            // Keeps the record to statements on the project table, so that others run on the way
            // do not count.
            if (sql.find("PlanProject") == std::string::npos) return;
            statements.push_back(sql);
            for (const RecordedValue& value : parameters)
                values.push_back(value.text);
        }
        std::vector<std::string> statements, values;
    } recorder;
    SetStatementRecorder(&recorder);
    const std::vector<std::string> found = Found("O'Brien 50%_!");
    // The recorder is a local object, so it is taken out before it ends, and before the first
    // ASSERT, which could leave the test early.
    SetStatementRecorder(nullptr);
    EXPECT_TRUE(found.empty());
    ASSERT_EQ(recorder.statements.size(), 1u);
    EXPECT_EQ(recorder.statements[0].find("Brien"), std::string::npos) << recorder.statements[0];
    // The pattern is bound twice. In it % becomes !%, _ becomes !_ and ! becomes !!, and a bare %
    // on either side lets the text stand anywhere; the quote stays as typed.
    EXPECT_EQ(recorder.values, (std::vector<std::string>(2, "%O'Brien 50!%!_!!%")));
}

TEST_F(ProjectSearchTest, DeletingATemplateRemovesOnlyItsRows)
{
    // Runs before the test creates the template tables below, and must not fail on that account.
    EXPECT_NO_FATAL_FAILURE(DeleteTemplateProject(5));
    // Just the columns that link a row to its template, or to a row between them, and a few to
    // fill.
    const char* tables[] = {
        "TemplateProjectActivityAcceptedQualification (requirement INTEGER, priority INTEGER, "
        "qualification INTEGER)",
        "TemplateProjectActivityResourceRequirement (id INTEGER, ProjectActivity INTEGER)",
        "TemplateActivityResourceRequirement (id INTEGER, activity INTEGER)",
        "TemplateActivity (id INTEGER, skabelon INTEGER)",
        "TemplateProject (id INTEGER)",
        "TemplateProjectActivity (id INTEGER, project INTEGER)",
        "TemplateRelativeConstraint (id INTEGER, project INTEGER)",
        "TemplateTaskStructure (id INTEGER, template INTEGER)"};
    for (const char* table : tables)
        RunSql((std::string("CREATE TABLE ") + table).c_str());
    for (int t : {5, 6}) {
        const std::string id = std::to_string(t);
        // The ids show the template they come from: template 5 has project activity 50,
        // requirement 500 and activity 5000, and template 6 has 60, 600 and 6000.
        const std::string pa = std::to_string(t * 10), rr = std::to_string(t * 100),
                          a = std::to_string(t * 1000);
        RunSql(("INSERT INTO TemplateProject VALUES (" + id + ")").c_str());
        RunSql(("INSERT INTO TemplateProjectActivity VALUES (" + pa + ", " + id + ")").c_str());
        RunSql(("INSERT INTO TemplateProjectActivityResourceRequirement VALUES (" + rr + ", " + pa + ")")
                   .c_str());
        // This row names its requirement and not the template, so the deletion has to find it by
        // way of requirement 500 and project activity 50 while those rows still exist.
        RunSql(
            ("INSERT INTO TemplateProjectActivityAcceptedQualification VALUES (" + rr + ", 1, 3)").c_str());
        RunSql(("INSERT INTO TemplateActivity VALUES (" + a + ", " + id + ")").c_str());
        RunSql(("INSERT INTO TemplateActivityResourceRequirement VALUES (" + a + "1, " + a + ")").c_str());
        RunSql(("INSERT INTO TemplateRelativeConstraint VALUES (" + a + "2, " + id + ")").c_str());
        RunSql(("INSERT INTO TemplateTaskStructure VALUES (" + a + "3, " + id + ")").c_str());
    }
    DeleteTemplateProject(5);
    for (const char* table :
         {"TemplateProjectActivityAcceptedQualification", "TemplateProjectActivityResourceRequirement",
          "TemplateActivityResourceRequirement", "TemplateActivity", "TemplateProject",
          "TemplateProjectActivity", "TemplateRelativeConstraint", "TemplateTaskStructure"})
        EXPECT_EQ(TableSize(table), 1u) << table;
    // The row counts alone would not tell which template is left; requirement 600 belongs to
    // template 6.
    EXPECT_EQ(IntRows("SELECT requirement FROM TemplateProjectActivityAcceptedQualification", 1),
              (std::vector<std::vector<int>>{{600}}));
}
