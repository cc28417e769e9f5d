/*
 * Checks that constraints between and on project activities survive a save and a load, for dated
 * plans and for templates. ConstrainedPlan adds a project and its activities to the stored plan
 * and wraps Save and Load so that constraints are handled after the activities they refer to. The
 * template tests write their rows by SQL or save an empty plan, since they look only at how the
 * constraint code deals with joined rows and index names.
 */
#include "PlanStorageFixture.h"

#include "EngineSql.h"

#include "core/AbsoluteConstraint.h"
#include "core/RelativeConstraint.h"
#include "db/AbsoluteConstraintStorage.h"
#include "db/RelativeConstraintStorage.h"
#include "db/TableHelpers.h"

#include <string>
#include <vector>

using namespace model_fixture;

namespace
{

struct ConstrainedPlan : StoredPlan {
    Project<Time>* project = nullptr;
    std::vector<ProjectActivity<Time>*> activities;

    // Without a project the plan is meant for loading, so that the first project in the list is
    // the one from the database. NewActivity needs the project and must not be called then.
    explicit ConstrainedPlan(bool withProject = true)
    {
        if (!withProject) return;
        project = new Project<Time>(&plan, &plan.projects);
        plan.projects.Append(project);
    }

    ProjectActivity<Time>* NewActivity(const Range<Time>& period)
    {
        auto* activity = new ProjectActivity<Time>(project);
        project->AddActivity(activity);
        // Links the bar in the task row to the project activity, which carries the constraints.
        AddActivity(period)->SetProjectActivity(activity);
        taskRow->SetFlag(1);
        activities.push_back(activity);
        return activity;
    }

    void SaveAll()
    {
        // Save gives the activities their ids and ends its own hold on the sequence before the
        // second SequenceSave begins. Without those ids the constraint rows would have nothing to
        // refer to.
        Save();
        SequenceSave save;
        DeleteRemovedPlanRelativeConstraints(plan.projects);
        DeleteRemovedPlanAbsoluteConstraints(plan.projects);
        SavePlanRelativeConstraints(plan.projects, save.Counter());
        SavePlanAbsoluteConstraints(plan.projects, save.Counter());
        save.End();
    }

    void LoadAll(const Range<Time>& period)
    {
        // The constraint loaders attach to activities that are already in the projects, so the
        // plan itself is loaded first.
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
        stored.project->AddRelativeConstraint(new RelativeConstraint<Time>(0, a, b, -2, 5));
        stored.project->AddRelativeConstraint(new RelativeConstraint<Time>(0, c, a, 0, 1));
        // The 9 o'clock start is there to show that only whole days are stored: the row reads
        // 2024-03-10 00:00:00.
        b->SetAbsoluteConstraint(new AbsoluteConstraint<Time>(0, b, Date(2024, 3, 10, 9), Date(2024, 3, 15)));
        stored.SaveAll();
        EXPECT_GT(stored.project->GetRelativeConstraints().Front()->GetId(), 0);
        // The ids are copied out because the objects are destroyed with the plan at the end of
        // this block.
        aId = a->GetId();
        bId = b->GetId();
    }
    EXPECT_EQ(TextRows("SELECT earliest || '/' || latest FROM PlanAbsoluteConstraint"),
              (std::vector<std::string>{"2024-03-10 00:00:00/2024-03-15 00:00:00"}));

    // The period starts when the third activity has ended: its constraint stays behind.
    ConstrainedPlan loaded(false);
    loaded.LoadAll(Period(Date(2024, 2, 2), Date(2024, 12, 31)));
    Project<Time>* project = loaded.plan.projects.Front();
    ASSERT_EQ(project->GetActivities().Count(), 2u);
    // Of the two stored constraints only the one from a to b has both ends in the period. The one
    // from c to a lacks c, which ended on 2 February, just when the period starts.
    ASSERT_EQ(project->GetRelativeConstraints().Count(), 1u);
    const RelativeConstraint<Time>* constraint = project->GetRelativeConstraints().Front();
    EXPECT_EQ(constraint->GetEarliest(), -2);
    EXPECT_EQ(constraint->GetLatest(), 5);
    EXPECT_EQ(constraint->GetLhs(), ActivityWithId(*project, aId));
    EXPECT_EQ(constraint->GetRhs(), ActivityWithId(*project, bId));
    ProjectActivity<Time>* b = ActivityWithId(*project, bId);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->GetAbsoluteConstraint(), nullptr);
    EXPECT_EQ(b->GetAbsoluteConstraint()->From(), Day<Time>(Date(2024, 3, 10)));

    // Unchanged constraints are not written again; a removed one loses its row.
    project->RemoveRelativeConstraint(project->GetRelativeConstraints().Front()).reset();
    loaded.SaveAll();
    // Two rows were stored and one is removed, so the remaining row is the constraint that was
    // never loaded. Saving a partly loaded plan must not delete what it did not see.
    EXPECT_EQ(TableSize("PlanRelativeConstraint"), 1u);
}

TEST_F(ConstraintStorageTest, ATemplateConstraintSeenOncePerBarIsKeptOnce)
{
    RunSql("CREATE TABLE TemplateActivity (id INTEGER, task INTEGER, skabelon INTEGER, fra DATETIME, til "
           "DATETIME, "
           "info INTEGER)");
    // Both bars carry 77 in info, the id of the one project activity, so its constraint turns up
    // twice when read by bar.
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
    RunSql("CREATE TABLE TemplateProjectActivity (id INTEGER, project INTEGER)");
    RunSql("INSERT INTO TemplateProjectActivity VALUES (77, 5)");
    LoadTemplateAbsoluteConstraints(plan.projects, 5);
    ASSERT_NE(activity->GetAbsoluteConstraint(), nullptr);
    EXPECT_EQ(activity->GetAbsoluteConstraint()->GetId(), 300);
    // Template times are spans counted from 1 January 1990, so the latest day, 8 January, becomes
    // 7 days.
    EXPECT_EQ(activity->GetAbsoluteConstraint()->To(), Day<TimeSpan>(Days(7)));
    // Dropping the repeated constraint must not count as a removal, or the next save would delete
    // its row.
    EXPECT_TRUE(plan.projects.GetDeletedAbsoluteConstraintIds().empty());
}

TEST_F(ConstraintStorageTest, TemplateRelativeConstraintIndexesBelongToTheTemplateTable)
{
    Range<Time> window{Date(2024, 1, 1), Date(2024, 12, 31)};
    ModelPlan<TimeSpan> plan{&window, Range<TimeSpan>(TimeSpan(), Days(70))};
    unsigned counter = 0;
    // The plan has no projects, so no constraint is written and the counter needs no SequenceSave.
    // The call is made for the table and indexes it creates.
    SaveTemplateRelativeConstraints(plan.projects, counter);
    // The query answers one table name per matching index, so the two equal names stand for two
    // indexes on the same table.
    EXPECT_EQ(TextRows(EngineSql::TablesOfIndexes("SkabelonRelativeConstraint%")),
              (std::vector<std::string>{"templaterelativeconstraint", "templaterelativeconstraint"}));
}
