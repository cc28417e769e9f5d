/*
 * Saves project and duty templates to the test database and reads them back through a second plan
 * object, so that a check sees stored data and not the model that was saved. The fixture stores
 * one header record of each kind, and every plan is made from such a header and loaded before it
 * is changed. The tests fill the model directly, and those that add content set the change flags
 * by hand before Save. Besides the content they check the reported messages and the lists of
 * removed ids, which a successful save empties and a failed one must keep.
 */
#include "EngineSql.h"
#include "PlanDatabase.h"

#include "../core/ModelFixture.h"

#include "commands/activities/ProjectActivityAbe.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/plan/DutyTemplatePlan.h"
#include "core/plan/TemplatePlan.h"
#include "core/projects/RelativeConstraint.h"
#include "db/templates/DutyTemplateRegister.h"
#include "db/templates/ProjectTemplateRegister.h"

#include <string>

using model_fixture::Days;

namespace
{

// One work team and one employee in the catalogues, a project template of two weeks and a duty
// template of one week over 2024.
class TemplateOpenSaveTest : public PlanDatabaseTest
{
protected:
    // The base class sets up first, because the inserts at the end need its database. The
    // catalogues get the team and the employee before any template is loaded that refers to them.
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        // The fixture gives up ownership here and keeps a plain pointer for the tests to use.
        team = model_fixture::WorkTeam(2, 7).release();
        TaskTypeList->Insert(Row<TaskType>(7, 0), team);
        anna = new Person(5, "Anna", "AN", 0);
        PersonList->Insert(Row<Person>(5, 1), anna);
        header.title.AssignChars("Bridge");
        header.site.AssignChars("North");
        header.weeks = 2;
        ASSERT_EQ(InsertProjectTemplateID(header), 0);
        duties.title.AssignChars("Week");
        duties.weeks = 1;
        duties.period = Range<Time>(Date(2024, 1, 1), Date(2025, 1, 1));
        ASSERT_EQ(InsertDutyTemplateID(duties), 0);
    }

    // Two activities on one leaf, days 2 and 5, with a constraint between them.
    void Fill(TemplatePlan& plan)
    {
        // Expects a loaded plan, whose project already exists. A parent task with one child is
        // built, and the activities go on the child's row.
        auto& tasks = plan.GetActivitySchema().GetStructure();
        auto* parent = new Task(&tasks, tasks, team);
        tasks.Append(parent);
        parent->AddChild(new Task(&tasks, tasks, team));
        tasks.SetFlag(1);
        // Rows are made from the structure, so both tasks must be in it by now. The parent gets
        // none, which makes the front row the child's.
        plan.GetActivitySchema().CreateRows();
        auto* row = plan.GetActivitySchema().Front();
        Project<TimeSpan>* project = plan.GetProject();
        ProjectActivity<TimeSpan>* activities[2] = {};
        int day = 2;
        // The loop variable refers to the array slot, so both activities are still at hand for the
        // constraint below.
        for (auto*& activity : activities) {
            activity = new ProjectActivity<TimeSpan>(project);
            project->AddActivity(activity);
            auto* item = new PlanItem<Task, Resource, TimeSpan>(
                row, Range<TimeSpan>(Days(day), Days(day + 1)), team->GetRequirements());
            row->Insert(item->GetPeriod().From(), item).reset();
            item->SetProjectActivity(activity);
            // Moves the day from 2 to 5, giving one-day items over days 2 to 3 and 5 to 6.
            day += 3;
        }
        project->AddRelativeConstraint(
            new RelativeConstraint<TimeSpan>(0, activities[0], activities[1], 1, 4));
        // The row and the plan are marked as changed last, once their content is complete.
        row->SetFlag(1);
        plan.SetFlag(1);
    }

    TaskType* team = nullptr;
    Person* anna = nullptr;
    ProjectTemplateID header;
    DutyTemplateID duties;
};

} // namespace

// Id 999 belongs to no activity made here, so the save also has to cope with deleting a row that
// is not there, and must clear the list afterwards. The inner block ends the first plan before the
// second one loads.
TEST_F(TemplateOpenSaveTest, AProjectTemplateRoundTripsThroughItsOwnLoadAndSave)
{
    {
        TemplatePlan plan(header);
        plan.Load();
        Fill(plan);
        plan.GetProjectList().GetDeletedProjectActivityIds().push_back(999);
        ASSERT_TRUE(plan.Save());
        EXPECT_FALSE(plan.IsDirty());
        EXPECT_TRUE(plan.GetProjectList().GetDeletedProjectActivityIds().empty());
    }
    TemplatePlan loaded(header);
    loaded.Load();
    // The length comes from the header: 2 weeks give 14 days, counted from zero.
    EXPECT_EQ(loaded.GetPeriod(), Range<TimeSpan>(TimeSpan::Zero(), Days(14)));
    ASSERT_EQ(loaded.GetProjectList().Count(), 1u);
    Project<TimeSpan>* project = loaded.GetProject();
    EXPECT_EQ(project->GetId(), header.id);
    ASSERT_EQ(project->GetActivities().Count(), 2u);
    ASSERT_EQ(project->GetRelativeConstraints().Count(), 1u);
    const RelativeConstraint<TimeSpan>* constraint = project->GetRelativeConstraints().Front();
    // Compares pointers, not ids: the constraint must lead to the very activities the loaded
    // project holds.
    EXPECT_EQ(constraint->GetLhs(), project->GetActivities().At(0));
    EXPECT_EQ(constraint->GetRhs(), project->GetActivities().At(1));
    ASSERT_EQ(loaded.GetActivitySchema().Count(), 1u);
    const auto* row = loaded.GetActivitySchema().Front();
    ASSERT_EQ(row->Count(), 2u);
    EXPECT_EQ(row->begin()->second->GetPeriod(), Range<TimeSpan>(Days(2), Days(3)));
    EXPECT_TRUE(messages.empty());
}

// A constraint that leads to an Abe of the template, which has no bars, loads with the template.
TEST_F(TemplateOpenSaveTest, AConstraintToATemplateAbeComesBackWithTheTemplate)
{
    // Lives outside the block because the id is given by the save and is compared after the first
    // plan is gone.
    int abeId = 0;
    {
        TemplatePlan plan(header);
        plan.Load();
        Fill(plan);
        Project<TimeSpan>* project = plan.GetProject();
        auto* wrapped = new ProjectActivity<TimeSpan>(project);
        project->AddActivity(wrapped);
        auto* abe = new ProjectActivityAbe<TimeSpan>(wrapped, plan.GetActivitySchema().Front());
        abe->TakeOver();
        abe->SetRange(Range<Day<TimeSpan>>(Day<TimeSpan>(Days(8)), Day<TimeSpan>(Days(10))));
        abe->WorkingDays() = 2;
        // Uses 2 and 3, unlike the 1 and 4 in Fill, so the two constraints cannot be mistaken for
        // each other after loading.
        project->AddRelativeConstraint(
            new RelativeConstraint<TimeSpan>(0, project->GetActivities().At(1), abe, 2, 3));
        ASSERT_TRUE(plan.Save());
        abeId = abe->GetId();
        // A zero would mean the save gave the Abe no id, and the comparison after loading would
        // prove nothing.
        ASSERT_NE(abeId, 0);
    }
    TemplatePlan loaded(header);
    loaded.Load();
    Project<TimeSpan>* project = loaded.GetProject();
    // Two activities from Fill plus the Abe; the activity it wraps does not count beside it.
    ASSERT_EQ(project->GetActivities().Count(), 3u);
    ASSERT_EQ(project->GetRelativeConstraints().Count(), 2u);
    const RelativeConstraint<TimeSpan>* constraint = project->GetRelativeConstraints().Back();
    EXPECT_EQ(constraint->GetRhs()->GetId(), abeId);
    EXPECT_EQ(constraint->GetEarliest(), 2);
    EXPECT_EQ(constraint->GetLatest(), 3);
    EXPECT_TRUE(messages.empty());
}

TEST_F(TemplateOpenSaveTest, AFailedTemplateSaveIsReportedOnceAndKeepsItsRemovedIds)
{
    TemplatePlan plan(header);
    plan.Load();
    Fill(plan);
    plan.GetProjectList().GetDeletedProjectActivityIds().push_back(999);
    // Makes the database refuse new rows in TemplateActivity, so the save fails at its activities.
    for (const std::string& statement :
         EngineSql::RefuseWrites("NoActivities", "TemplateActivity", EngineSql::Refused::Inserts))
        RunSql(statement);
    // Taken after the refusal is in place, so the later comparison covers only what Save does:
    // nothing it wrote before the failure may remain.
    const std::vector<std::string> before = DatabaseContent();
    EXPECT_FALSE(plan.Save());
    ASSERT_EQ(messages.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so the text after the first
    // line is left open.
    EXPECT_EQ(messages[0].rfind("The template could not be saved.\n", 0), 0u) << messages[0];
    EXPECT_EQ(DatabaseContent(), before);
    EXPECT_TRUE(plan.IsDirty());
    // The id must survive the failure, or the next save would no longer know which row to delete.
    EXPECT_EQ(plan.GetProjectList().GetDeletedProjectActivityIds(), (IdList{999}));
    RunSql(EngineSql::AllowWrites("NoActivities", "TemplateActivity"));
    // The same plan object saves once writes are allowed again, and the message count stays at
    // one.
    EXPECT_TRUE(plan.Save());
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(TemplateOpenSaveTest, ADutyTemplateRoundTripsThroughItsOwnLoadAndSave)
{
    {
        DutyTemplatePlan empty(duties);
        empty.Load();
    }
    // The 5 matches Anna's number in the catalogue, and the dates match the period of the duty
    // template.
    RunSql("INSERT INTO Resource (id, resourceType, fra, til, seq) VALUES "
           "(1, 5, '2024-01-01 00:00:00', '2025-01-01 00:00:00', 1)");
    // Day 1 from 08:00 to 16:00; days count from zero, so this is the second day of the week.
    const Range<TimeSpan> shift(TimeSpan(1, 8, 0, 0), TimeSpan(1, 16, 0, 0));
    {
        DutyTemplatePlan plan(duties);
        plan.Load();
        // The row comes from the stored resource through Load; unlike Fill, this test builds none
        // itself.
        ASSERT_EQ(plan.GetDutySchema().Count(), 1u);
        auto* row = plan.GetDutySchema().Front();
        row->Insert(shift.From(), new PlanItem<Resource, Task, TimeSpan>(row, shift, anna->GetRequirements()))
            .reset();
        row->SetFlag(1);
        plan.SetFlag(1);
        ASSERT_TRUE(plan.Save());
        EXPECT_FALSE(plan.IsDirty());
    }
    DutyTemplatePlan loaded(duties);
    loaded.Load();
    EXPECT_EQ(loaded.GetPeriod(), Range<TimeSpan>(TimeSpan::Zero(), Days(7)));
    ASSERT_EQ(loaded.GetDutySchema().Count(), 1u);
    const auto* row = loaded.GetDutySchema().Front();
    ASSERT_EQ(row->Count(), 1u);
    // Compares the hours as well, so a shift stored by day alone would fail here.
    EXPECT_EQ(row->begin()->second->GetPeriod(), shift);
    EXPECT_TRUE(messages.empty());
}

namespace
{
// Puts an id into each of the six removed-id lists of both sides.
void RemoveSomething(Plan<TimeSpan>& plan)
{
    // Fills the activity side's lists with 901 to 903 and the duty side's with 904 to 906;
    // distinct numbers reveal lists that are swapped.
    int id = 901;
    for (IdList* list :
         {plan.GetActivitySchema().GetDeletedAssignmentIds(),
          plan.GetActivitySchema().GetDeletedRequirementIds(),
          plan.GetActivitySchema().GetDeletedPlanItemIds(), plan.GetDutySchema().GetDeletedAssignmentIds(),
          plan.GetDutySchema().GetDeletedRequirementIds(), plan.GetDutySchema().GetDeletedPlanItemIds()})
        list->push_back(id++);
}

// Reads through the plan's own getters what RemoveSomething wrote through the schemas. The order
// of the lists must be the same in both functions for the expected values to fit.
std::vector<IdList> RemovedIds(const Plan<TimeSpan>& plan)
{
    return {plan.GetDeletedActivityAssignmentIds(), plan.GetDeletedActivityRequirementIds(),
            plan.GetDeletedActivityIds(),           plan.GetDeletedDutyAssignmentIds(),
            plan.GetDeletedDutyRequirementIds(),    plan.GetDeletedDutyIds()};
}
} // namespace

// A template written whole forgets the ids of the rows its save deleted, on both sides and for
// both kinds of template; a template that removed nothing saves with empty lists.
TEST_F(TemplateOpenSaveTest, ASavedTemplateForgetsTheIdsItsSaveDeleted)
{
    // Six empty lists, one for each list that RemovedIds returns.
    const std::vector<IdList> none(6);
    const std::vector<IdList> six{{901}, {902}, {903}, {904}, {905}, {906}};
    // Each round loads new plan objects from the same headers, so no list carries over from the
    // round before.
    for (const bool removed : {true, false}) {
        SCOPED_TRACE(removed);
        TemplatePlan project(header);
        project.Load();
        DutyTemplatePlan duty(duties);
        duty.Load();
        if (removed) {
            RemoveSomething(project);
            RemoveSomething(duty);
            // Confirms before the save that the getters see the added ids; otherwise the empty
            // lists afterwards would say nothing.
            ASSERT_EQ(RemovedIds(project), six);
        }
        ASSERT_TRUE(project.Save());
        ASSERT_TRUE(duty.Save());
        EXPECT_EQ(RemovedIds(project), none);
        EXPECT_EQ(RemovedIds(duty), none);
    }
    EXPECT_TRUE(messages.empty());
}
