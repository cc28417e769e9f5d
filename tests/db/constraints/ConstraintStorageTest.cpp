/*
 * Saves a small plan with activity constraints to the test database, loads it into a second plan
 * object and compares both the objects and the raw rows. Constraint rows refer to activities by
 * id, so activities are saved before the constraints and loaded before them as well. Plain SQL
 * sets up what the plan objects do not write here: a second constraint row for one activity, and
 * filled template tables. The storing plan is gone when the loaded one is checked, so ids are
 * carried across in local variables.
 */
#include "../PlanStorageFixture.h"

#include "EngineSql.h"

#include "core/projects/AbsoluteConstraint.h"
#include "core/projects/RelativeConstraint.h"
#include "db/constraints/AbsoluteConstraintStorage.h"
#include "db/constraints/RelativeConstraintStorage.h"
#include "db/framework/LeftOutRows.h"
#include "db/framework/TableHelpers.h"

#include <string>
#include <vector>

using namespace model_fixture;

namespace
{

// A stored plan with one project ready for activities. Pass false when the plan is to be filled by
// a load: project then stays null, so NewActivity must not be called, and the loaded project is
// read from plan.projects instead.
struct ConstrainedPlan : StoredPlan {
    Project<Time>* project = nullptr;
    std::vector<ProjectActivity<Time>*> activities;

    explicit ConstrainedPlan(bool withProject = true)
    {
        if (!withProject) return;
        project = new Project<Time>(&plan, &plan.projects);
        plan.projects.Append(project);
    }

    // Creates the project activity first and then a bar of the given period that points to it. The
    // period lives on the bar, and it later decides whether a load brings the activity back.
    ProjectActivity<Time>* NewActivity(const Range<Time>& period)
    {
        auto* activity = new ProjectActivity<Time>(project);
        project->AddActivity(activity);
        AddActivity(period)->SetProjectActivity(activity);
        taskRow->SetFlag(1);
        activities.push_back(activity);
        return activity;
    }

    // Save comes first because a new activity has id 0 until then, and the constraint rows need
    // the real ids. Removed constraints are deleted before the remaining ones are written. Both
    // savers draw on the one counter of the sequence save, so relative and absolute constraints
    // get ids from the same run, and End must follow the last of them to keep the ids used.
    void SaveAll()
    {
        Save();
        SequenceSave save;
        DeleteRemovedPlanRelativeConstraints(plan.projects);
        DeleteRemovedPlanAbsoluteConstraints(plan.projects);
        SavePlanRelativeConstraints(plan.projects, save.Counter());
        SavePlanAbsoluteConstraints(plan.projects, save.Counter());
        save.End();
    }

    // The constraint loaders attach to activities already in the project list, so the plan itself
    // has to be loaded first. All three loads take the same period, which keeps the constraints in
    // step with the activities that were brought in.
    void LoadAll(const Range<Time>& period)
    {
        Load(period);
        LoadPlanRelativeConstraints(plan.projects, period);
        LoadPlanAbsoluteConstraints(plan.projects, period);
    }
};

} // namespace

using ConstraintStorageTest = PlanStorageTest;

TEST_F(ConstraintStorageTest, ConstraintsComeBackWithTheirActivities)
{
    int aId = 0;
    int bId = 0;
    {
        ConstrainedPlan stored;
        auto* a = stored.NewActivity(Period(Date(2024, 3, 4), Date(2024, 3, 5)));
        auto* b = stored.NewActivity(Period(Date(2024, 3, 11), Date(2024, 3, 12)));
        auto* c = stored.NewActivity(Period(Date(2024, 2, 1), Date(2024, 2, 2)));
        // The leading 0 is the id of a constraint not yet stored; the save replaces it. The
        // numbers -2 and 5 are the earliest and latest offset, which the loaded constraint must
        // return unchanged.
        stored.project->AddRelativeConstraint(new RelativeConstraint<Time>(0, a, b, -2, 5));
        stored.project->AddRelativeConstraint(new RelativeConstraint<Time>(0, c, a, 0, 1));
        // The earliest limit is given at 9 o'clock on purpose: the row is expected to hold
        // 2024-03-10 00:00:00, so an absolute constraint keeps whole days and drops the hour.
        b->SetAbsoluteConstraint(new AbsoluteConstraint<Time>(0, b, Date(2024, 3, 10, 9), Date(2024, 3, 15)));
        stored.SaveAll();
        EXPECT_GT(stored.project->GetRelativeConstraints().Front()->GetId(), 0);
        aId = a->GetId();
        bId = b->GetId();
    }
    EXPECT_EQ(TextRows("SELECT earliest || '/' || latest FROM PlanAbsoluteConstraint"),
              (std::vector<std::string>{"2024-03-10 00:00:00/2024-03-15 00:00:00"}));

    // The period starts when the third activity has ended: its constraint stays behind.
    ConstrainedPlan loaded(false);
    // The third activity ends on 2 February, exactly where this period begins, and touching the
    // boundary does not count as overlap. Only the activities in March are loaded.
    loaded.LoadAll(Period(Date(2024, 2, 2), Date(2024, 12, 31)));
    Project<Time>* project = loaded.plan.projects.Front();
    ASSERT_EQ(project->GetActivities().Count(), 2u);
    // Two relative constraints were stored, but the one from the third activity to the first has
    // an end that is not loaded, so it cannot be attached and is left out of the project.
    ASSERT_EQ(project->GetRelativeConstraints().Count(), 1u);
    const RelativeConstraint<Time>* constraint = project->GetRelativeConstraints().Front();
    EXPECT_EQ(constraint->GetEarliest(), -2);
    EXPECT_EQ(constraint->GetLatest(), 5);
    // The ends are compared as pointers: the constraint must refer to the very activity objects of
    // the loaded project, not to equal copies.
    EXPECT_EQ(constraint->GetLhs(), ActivityWithId(*project, aId));
    EXPECT_EQ(constraint->GetRhs(), ActivityWithId(*project, bId));
    ProjectActivity<Time>* b = ActivityWithId(*project, bId);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->GetAbsoluteConstraint(), nullptr);
    EXPECT_EQ(b->GetAbsoluteConstraint()->From(), Day<Time>(Date(2024, 3, 10)));

    // Unchanged constraints are not written again; a removed one loses its row.
    project->RemoveRelativeConstraint(project->GetRelativeConstraints().Front()).reset();
    loaded.SaveAll();
    // Two rows were stored and the removed one is deleted. The row that remains belongs to the
    // constraint left out by the period, which shows that a save does not delete what it did not
    // load.
    EXPECT_EQ(TableSize("PlanRelativeConstraint"), 1u);
}

// A second constraint row of one activity, as another program may write it: the load keeps one
// constraint, the later row's, names the row it left out, and a save leaves both rows in place.
TEST_F(ConstraintStorageTest, ASecondConstraintRowOfAnActivityLoadsOneConstraintAndKeepsBothRows)
{
    int bId = 0;
    int firstId = 0;
    {
        ConstrainedPlan stored;
        auto* b = stored.NewActivity(Period(Date(2024, 3, 11), Date(2024, 3, 12)));
        b->SetAbsoluteConstraint(new AbsoluteConstraint<Time>(0, b, Date(2024, 3, 10), Date(2024, 3, 15)));
        stored.SaveAll();
        bId = b->GetId();
        firstId = b->GetAbsoluteConstraint()->GetId();
    }
    // Row 900 gets a different earliest and latest day from the first row but the same activity
    // id, so the two rows compete for the one constraint an activity can hold.
    RunSql(("INSERT INTO PlanAbsoluteConstraint VALUES (900, " + std::to_string(bId) +
            ", '2024-03-09 00:00:00', '2024-03-20 00:00:00')")
               .c_str());

    ConstrainedPlan loaded(false);
    // The scope has to be open before the load, since it collects the rows that are left out while
    // it exists.
    LeftOutRowsScope leftOut;
    loaded.LoadAll(Period(Date(2024, 3, 1), Date(2024, 12, 31)));
    ProjectActivity<Time>* b = ActivityWithId(*loaded.plan.projects.Front(), bId);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->GetAbsoluteConstraint(), nullptr);
    // The engine decides which row comes later; the one left out is named with the one kept.
    const int kept = b->GetAbsoluteConstraint()->GetId();
    ASSERT_TRUE(kept == firstId || kept == 900) << kept;
    const int left = kept == 900 ? firstId : 900;
    ASSERT_EQ(leftOut.Rows().size(), 1u);
    EXPECT_EQ(leftOut.Rows()[0].Line(), "PlanAbsoluteConstraint " + std::to_string(left) + ": its activity " +
                                            std::to_string(bId) + " has a later one, row " +
                                            std::to_string(kept) + ".");
    // The row left out must not be queued as deleted; otherwise the next save would remove it from
    // the table, although nobody removed the constraint.
    EXPECT_TRUE(loaded.plan.projects.GetDeletedAbsoluteConstraintIds().empty());

    loaded.SaveAll();
    EXPECT_EQ(TableSize("PlanAbsoluteConstraint"), 2u);
}

// An activity of two bars has its constraint once, and an Abe, without bars, has its own too.
TEST_F(ConstraintStorageTest, ATemplateConstraintIsLoadedOnceForAnActivityOfBarsAndForAnAbe)
{
    // Both bars below carry 77 in their info column, the id of the project activity they belong
    // to. Finding constraints by way of the bars would therefore meet constraint 300 twice, and
    // would miss activity 78, which has no bar.
    RunSql("CREATE TABLE TemplateActivity (id INTEGER, task INTEGER, skabelon INTEGER, fra DATETIME, til "
           "DATETIME, "
           "info INTEGER)");
    RunSql("INSERT INTO TemplateActivity VALUES (1, 9, 5, '1990-01-01 00:00:00', '1990-01-02 00:00:00', 77)");
    RunSql("INSERT INTO TemplateActivity VALUES (2, 9, 5, '1990-01-03 00:00:00', '1990-01-04 00:00:00', 77)");
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    ModelPlan<TimeSpan> plan{&window, Range<TimeSpan>(TimeSpan(), Days(70))};
    auto* project = new Project<TimeSpan>(&plan, &plan.projects, 5, "", "T", "", 0, 0, 0, 0);
    plan.projects.Append(project);
    auto* activity = new ProjectActivity<TimeSpan>(project, 77, "", "", Time(), Time(), 0, Time(), 0);
    project->AddActivity(activity);
    RunSql("CREATE TABLE TemplateAbsoluteConstraint (id INTEGER, activity INTEGER, earliest DATETIME, latest "
           "DATETIME)");
    RunSql("INSERT INTO TemplateAbsoluteConstraint VALUES (300, 77, '1990-01-03 00:00:00', '1990-01-08 "
           "00:00:00')");
    auto* abe = new ProjectActivity<TimeSpan>(project, 78, "", "", Time(), Time(), 0, Time(), 0);
    project->AddActivity(abe);
    RunSql("INSERT INTO TemplateAbsoluteConstraint VALUES (301, 78, '1990-01-02 00:00:00', '1990-01-05 "
           "00:00:00')");
    // Another template's constraint stays out.
    RunSql("INSERT INTO TemplateAbsoluteConstraint VALUES (302, 79, '1990-01-02 00:00:00', '1990-01-05 "
           "00:00:00')");
    // This table ties an activity to its template project. Activities 77 and 78 belong to project
    // 5, which is loaded, while 79 belongs to project 6, so constraint 302 must be passed over.
    RunSql("CREATE TABLE TemplateProjectActivity (id INTEGER, project INTEGER)");
    RunSql("INSERT INTO TemplateProjectActivity VALUES (77, 5)");
    RunSql("INSERT INTO TemplateProjectActivity VALUES (78, 5)");
    RunSql("INSERT INTO TemplateProjectActivity VALUES (79, 6)");
    LoadTemplateAbsoluteConstraints(plan.projects, 5);
    ASSERT_NE(activity->GetAbsoluteConstraint(), nullptr);
    EXPECT_EQ(activity->GetAbsoluteConstraint()->GetId(), 300);
    // Template dates are stored as days counted from 1990-01-01. The latest date 1990-01-08 lies
    // seven days after it, so the loaded limit is Days(7).
    EXPECT_EQ(activity->GetAbsoluteConstraint()->To(), Day<TimeSpan>(Days(7)));
    ASSERT_NE(abe->GetAbsoluteConstraint(), nullptr);
    EXPECT_EQ(abe->GetAbsoluteConstraint()->GetId(), 301);
    EXPECT_TRUE(plan.projects.GetDeletedAbsoluteConstraintIds().empty());
}

TEST_F(ConstraintStorageTest, TemplateRelativeConstraintIndexesBelongToTheTemplateTable)
{
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    ModelPlan<TimeSpan> plan{&window, Range<TimeSpan>(TimeSpan(), Days(70))};
    unsigned counter = 0;
    // The project list is empty, so no row is written; the call is made for the table and indexes
    // it creates. The index names start with another word than the table name, and the check is
    // that both indexes found by that prefix lie on the template table.
    SaveTemplateRelativeConstraints(plan.projects, counter);
    EXPECT_EQ(TextRows(EngineSql::TablesOfIndexes("SkabelonRelativeConstraint%")),
              (std::vector<std::string>{"templaterelativeconstraint", "templaterelativeconstraint"}));
}
