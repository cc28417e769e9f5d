/*
 * Saves, reloads and deletes project and duty templates against a test database and checks both
 * the plan objects and the raw table rows. SetUp makes the tables and a work team, and Fill builds
 * the small project plan that the project tests save. Saved plans go out of scope before a new
 * plan is loaded under the same header, so what the second one holds has come through the
 * database. Rows that a test needs beyond a saved plan are written with plain SQL, after the load
 * that has set up the template tables.
 */
#include "../../core/ModelFixture.h"
#include "../CatalogueFixture.h"
#include "EngineSql.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/plan/DutyTemplateID.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/ProjectTemplateID.h"
#include "core/plan/TemplatePlan.h"
#include "db/framework/IdSequence.h"
#include "db/framework/TableHelpers.h"
#include "db/templates/DutyTemplateStorage.h"
#include "db/templates/ProjectTemplateStorage.h"

#include <string>
#include <vector>

using namespace model_fixture;

namespace
{

class TemplateStorageTest : public CatalogueTest
{
protected:
    // The order matters: the base fixture comes first, and the team has to be in TaskTypeList
    // before a task refers to it. Loading a plan that has nothing stored is enough to get the
    // tables, so the tests can run SQL on them straight away.
    void SetUp() override
    {
        CatalogueTest::SetUp();
        CreateSequenceTable();
        // The fixture gives up ownership here and keeps a plain pointer, which it never deletes.
        team = WorkTeam(2, 7).release();
        TaskTypeList->Insert(Row<TaskType>(7, 0), team);
        header.id = 3;
        header.title.AssignChars("Bridge");
        header.weeks = 2;
        // Creates the template tables.
        TemplatePlan empty(header);
        LoadProjectTemplate(empty);
    }

    // A parent task with one leaf, and one activity of the project on the leaf's row on day 2.
    void Fill(TemplatePlan& plan)
    {
        // The tree has to be complete before CreateRows, because the rows are made from it: two
        // tasks give one row, the leaf's, and Front() then finds it.
        auto& tasks = plan.GetActivitySchema().GetStructure();
        auto* parent = new Task(&tasks, tasks, team);
        tasks.Append(parent);
        parent->AddChild(new Task(&tasks, tasks, team));
        tasks.SetFlag(1);
        plan.GetActivitySchema().CreateRows();
        auto* row = plan.GetActivitySchema().Front();
        // The activity is handed to the project first and linked to the item further down. That
        // link is what the reload test follows back to the project.
        auto* activity = new ProjectActivity<TimeSpan>(plan.GetProject());
        plan.GetProject()->AddActivity(activity);
        // The item covers one day, from offset 2 to offset 3, and takes its requirements from the
        // team. Two of them are expected after a reload.
        auto* item = new PlanItem<Task, Resource, TimeSpan>(row, Range<TimeSpan>(Days(2), Days(3)),
                                                            team->GetRequirements());
        // The row is keyed by the start of the period. Whatever Insert hands back is dropped at
        // once.
        row->Insert(item->GetPeriod().From(), item).reset();
        item->SetProjectActivity(activity);
        row->SetFlag(1);
        plan.SetFlag(1);
    }

    TaskType* team = nullptr;
    ProjectTemplateID header;
};

} // namespace

TEST_F(TemplateStorageTest, AProjectTemplateComesBackAsSaved)
{
    {
        // This scope ends the saved plan before the second one is loaded, so no object is shared
        // between them.
        TemplatePlan plan(header);
        Fill(plan);
        const SaveResult result = SaveProjectTemplate(plan);
        EXPECT_TRUE(result.saved) << result.message;
        // A successful save also clears the changed state of the plan in memory; the failing case
        // further down expects it to stay.
        EXPECT_FALSE(plan.IsDirty());
    }
    TemplatePlan loaded(header);
    LoadProjectTemplate(loaded);
    auto& tasks = loaded.GetActivitySchema().GetStructure();
    ASSERT_EQ(tasks.Count(), 1u);
    ASSERT_EQ(tasks.Front()->GetChildren().Count(), 1u);
    // Positions run through the whole tree and not per list: the parent takes 1 and its child goes
    // on with 2.
    EXPECT_EQ(tasks.Front()->GetSequence(), 1);
    EXPECT_EQ(tasks.Front()->GetChildren().Front()->GetSequence(), 2);
    ASSERT_EQ(loaded.GetActivitySchema().Count(), 1u);
    const auto* row = loaded.GetActivitySchema().Front();
    ASSERT_EQ(row->Count(), 1u);
    const auto* item = row->begin()->second.get();
    EXPECT_EQ(item->GetPeriod(), Range<TimeSpan>(Days(2), Days(3)));
    EXPECT_EQ(item->GetRequirements().Count(), 2u);
    ASSERT_EQ(loaded.GetProject()->GetActivities().Count(), 1u);
    // Compares pointers, not contents: the loaded item must refer to the very activity object that
    // the loaded project holds.
    EXPECT_EQ(item->GetProjectActivity(), loaded.GetProject()->GetActivities().Front());
}

TEST_F(TemplateStorageTest, OpeningAProjectTemplateBringsItsMaterials)
{
    // Kept outside the scope because the id is given by the save and the plan is gone when the SQL
    // needs it.
    int activityId = 0;
    {
        TemplatePlan plan(header);
        Fill(plan);
        ASSERT_TRUE(SaveProjectTemplate(plan).saved);
        activityId = plan.GetProject()->GetActivities().Front()->GetId();
    }
    // The values go in by column position. The second one ties the material to the saved activity,
    // and 'Beams' is the title looked for below.
    RunSql(("INSERT INTO TemplateProjectActivityMaterial VALUES (1, " + std::to_string(activityId) +
            ", 3, 'X1', 'Beams', 'm', '12', 4)")
               .c_str());
    TemplatePlan loaded(header);
    LoadProjectTemplate(loaded);
    const auto& materials = loaded.GetProject()->GetActivities().Front()->MaterialsRef();
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_STREQ(materials[0]->title.Chars(), "Beams");
}

TEST_F(TemplateStorageTest, AFailedSaveLeavesTheDatabaseAndTheTemplateAsBefore)
{
    // Refusing the inserts takes a list of statements that depends on the database engine, so each
    // one is run in turn.
    for (const std::string& statement :
         EngineSql::RefuseWrites("NoNewActivities", "TemplateActivity", EngineSql::Refused::Inserts))
        RunSql(statement.c_str());
    // Taken after the refusal is in place, so that setting it up does not count as a difference.
    const std::vector<std::string> before = DatabaseSnapshot();
    TemplatePlan plan(header);
    Fill(plan);
    // These pointers reach into the plan that is about to fail, to see that its objects have no
    // ids afterwards. An id left from the failed attempt would name a row the database does not
    // have.
    Task* parent = plan.GetActivitySchema().GetStructure().Front();
    const auto* item = plan.GetActivitySchema().Front()->begin()->second.get();

    const SaveResult failed = SaveProjectTemplate(plan);
    EXPECT_FALSE(failed.saved);
    EXPECT_NE(failed.message.find("read-only"), std::string::npos) << failed.message;
    EXPECT_EQ(DatabaseSnapshot(), before);
    EXPECT_TRUE(plan.IsDirty());
    EXPECT_EQ(parent->GetId(), 0);
    EXPECT_EQ(item->GetId(), 0);
    EXPECT_EQ(plan.GetProject()->GetActivities().Front()->GetId(), 0);

    // Once the table takes rows again, the next save writes everything.
    RunSql(EngineSql::AllowWrites("NoNewActivities", "TemplateActivity").c_str());
    // The same plan object is saved again without being rebuilt. Fill's parent and leaf give two
    // structure rows, and its one item and one project activity give a row each.
    const SaveResult saved = SaveProjectTemplate(plan);
    EXPECT_TRUE(saved.saved) << saved.message;
    EXPECT_EQ(TableSize("TemplateTaskStructure"), 2u);
    EXPECT_EQ(TableSize("TemplateActivity"), 1u);
    EXPECT_EQ(TableSize("TemplateProjectActivity"), 1u);
}

// A duty template comes back with its duties, their applications and the duty type each was made
// of, and its content goes with the applications.
TEST_F(TemplateStorageTest, ADutyTemplateComesBackAndIsDeletedWithItsApplications)
{
    // The resource row inserted below has type 5, which is this person, and its dates cover the
    // template's period.
    auto* person = new Person(5, "Anna", "AN", 0);
    PersonList->Insert(Row<Person>(5, 1), person);
    DutyTemplateID record;
    record.id = 2;
    record.weeks = 1;
    record.period = Range<Time>(Date(2024, 1, 1), Date(2024, 12, 31));
    {
        DutyTemplatePlan empty(record);
        LoadDutyTemplate(empty);
    }
    RunSql("INSERT INTO Resource (id, resourceType, fra, til, seq) VALUES "
           "(1, 5, '2024-01-01 00:00:00', '2025-01-01 00:00:00', 1)");
    {
        DutyTemplatePlan plan(record);
        LoadDutyTemplate(plan);
        // The one row comes from the Resource record inserted above; nothing has been saved for
        // this template yet.
        ASSERT_EQ(plan.GetDutySchema().Count(), 1u);
        auto* row = plan.GetDutySchema().Front();
        // Day 1 from 08:00 to 16:00. Template times are offsets, not dates, and the same span is
        // expected after loading.
        const Range<TimeSpan> shift(TimeSpan(1, 8, 0, 0), TimeSpan(1, 16, 0, 0));
        auto* duty = new PlanItem<Resource, Task, TimeSpan>(row, shift, person->GetRequirements());
        duty->SetDutyTypeId(41);
        row->Insert(shift.From(), duty).reset();
        row->SetFlag(1);
        EXPECT_TRUE(SaveDutyTemplate(plan).saved);
    }
    // The duty type is stored in the info column: the 41 set on the item is read back here before
    // a plan is loaded again.
    EXPECT_EQ(IntRows("SELECT info FROM TemplateDuty", 1), (std::vector<std::vector<int>>{{41}}));
    DutyTemplatePlan loaded(record);
    LoadDutyTemplate(loaded);
    ASSERT_EQ(loaded.GetDutySchema().Count(), 1u);
    const auto* row = loaded.GetDutySchema().Front();
    ASSERT_EQ(row->Count(), 1u);
    EXPECT_EQ(row->begin()->second->GetPeriod(),
              Range<TimeSpan>(TimeSpan(1, 8, 0, 0), TimeSpan(1, 16, 0, 0)));
    EXPECT_EQ(row->begin()->second->GetRequirements().Count(), 1u);
    EXPECT_EQ(row->begin()->second->GetDutyTypeId(), 41);

    // Zero is the expected result of a deletion that went through. The one duty and the one
    // application for its single requirement must both be gone.
    EXPECT_EQ(DeleteDutyTemplateContent(record), 0);
    EXPECT_EQ(TableSize("TemplateDuty"), 0u);
    EXPECT_EQ(TableSize("TemplateDutyResourceApplication"), 0u);
}

TEST_F(TemplateStorageTest, DeletingAProjectTemplateTakesItsAssignmentsAlong)
{
    {
        TemplatePlan plan(header);
        Fill(plan);
        ASSERT_TRUE(SaveProjectTemplate(plan).saved);
    }
    // The ids are given by the save, so they are read back rather than assumed. The assignment is
    // then attached to the first of the two.
    const auto requirements = IntRows("SELECT id FROM TemplateActivityResourceRequirement", 1);
    ASSERT_EQ(requirements.size(), 2u);
    RunSql(
        ("INSERT INTO TemplateActivityAssignment (id, requirement, fra, til, autoAllocated) VALUES (500, " +
         std::to_string(requirements[0][0]) + ", '1990-01-03 08:00:00', '1990-01-03 12:00:00', 0)")
            .c_str());
    // A row of another template stays.
    RunSql("INSERT INTO TemplateActivityAssignment (id, requirement, fra, til, autoAllocated) VALUES "
           "(501, 9999, '1990-01-03 08:00:00', '1990-01-03 12:00:00', 0)");
    // An assignment row names a requirement and no template, so the deletion has to find it
    // through the template's own requirements. Row 500 goes that way, while 501 points to 9999 and
    // is left.
    DeleteProjectTemplateContent(header.id);
    EXPECT_EQ(IntRows("SELECT id FROM TemplateActivityAssignment", 1),
              (std::vector<std::vector<int>>{{501}}));
    EXPECT_EQ(TableSize("TemplateActivity"), 0u);
    EXPECT_EQ(TableSize("TemplateTaskStructure"), 0u);
}

// A data source that keeps duty-template assignments loses those of the deleted template with
// its duties and applications; another template's rows stay.
TEST_F(TemplateStorageTest, DeletingADutyTemplateTakesItsAssignmentsAlong)
{
    DutyTemplateID record;
    record.id = 2;
    record.weeks = 1;
    record.period = Range<Time>(Date(2024, 1, 1), Date(2024, 12, 31));
    {
        DutyTemplatePlan empty(record);
        LoadDutyTemplate(empty);
    }
    // The test makes this table itself. The earlier duty test deletes without making it and
    // expects the same zero result.
    RunSql(
        "CREATE TABLE TemplateVagtAssignment (id INTEGER, requirement INTEGER, fra DATETIME, til DATETIME, "
        "autoAllocated INTEGER)");
    // Two parallel chains: assignment 30 leads to application 20, duty 10 and template 2, while 31
    // leads to 21, 11 and template 9. Both applications have requirement 7, so that number cannot
    // tell the templates apart; the way to the template goes through vagt and skabelon.
    RunSql("INSERT INTO TemplateDuty (id, resource, info, skabelon, fra, til) VALUES "
           "(10, 1, 0, 2, '1990-01-02 08:00:00', '1990-01-02 16:00:00'), "
           "(11, 1, 0, 9, '1990-01-02 08:00:00', '1990-01-02 16:00:00')");
    RunSql("INSERT INTO TemplateDutyResourceApplication (id, vagt, requirement) VALUES (20, 10, 7), (21, 11, "
           "7)");
    RunSql("INSERT INTO TemplateVagtAssignment (id, requirement, fra, til, autoAllocated) VALUES "
           "(30, 20, '1990-01-02 08:00:00', '1990-01-02 12:00:00', 0), "
           "(31, 21, '1990-01-02 08:00:00', '1990-01-02 12:00:00', 0)");
    // Deleting template 2 takes 30, 20 and 10, and each of the three tables keeps its row of the
    // other chain.
    EXPECT_EQ(DeleteDutyTemplateContent(record), 0);
    EXPECT_EQ(IntRows("SELECT id FROM TemplateVagtAssignment", 1), (std::vector<std::vector<int>>{{31}}));
    EXPECT_EQ(IntRows("SELECT id FROM TemplateDutyResourceApplication", 1),
              (std::vector<std::vector<int>>{{21}}));
    EXPECT_EQ(IntRows("SELECT id FROM TemplateDuty", 1), (std::vector<std::vector<int>>{{11}}));
}
