/*
 * Checks that ReloadActivityMaterialStatus rebuilds an activity's material status from the
 * database. The one test builds a plan in memory and saves it, changes the stored rows with plain
 * SQL so that the model knows nothing of it, then reloads and compares.
 */
#include "../../app/MarkDirty.h"
#include "../../app/PlanDatabase.h"
#include "../../core/ModelFixture.h"

#include "core/catalogues/CatalogueLists.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/projects/MaterialRecord.h"
#include "db/plan/PlanRegister.h"
#include "db/projects/ReloadActivityMaterialStatus.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class ReloadMaterialStatusTest : public PlanDatabaseTest
{
protected:
    void TearDown() override
    {
        // The plan closes first, while what the base fixture set up still exists.
        ClosePlan();
        PlanDatabaseTest::TearDown();
    }
};

// A material changed in the database from outside reaches the activity's status; the rows the
// status was made from are not kept, and a material not saved yet stays in the list.
TEST_F(ReloadMaterialStatusTest, TheStatusFollowsTheStoredMaterialsAndOnlyUnsavedOnesStay)
{
    TaskType* team = model_fixture::WorkTeam(1, 7).release();
    TaskTypeList->Insert(Row<TaskType>(7, 0), team);
    PlanID row(0, "March", Range<Time>(Date(2024, 3, 4), Date(2024, 3, 18)), 0, PlanID::UnchangedPeriod());
    ASSERT_EQ(InsertPlanRecord(row), 0);
    OpenPlan(row);
    ActualPlan& plan = *GetActualPlan();
    auto& tasks = plan.GetActivitySchema().GetStructure();
    tasks.Append(new Task(&tasks, tasks, team, row.period));
    plan.GetActivitySchema().CreateRows();
    auto* project = new Project<Time>(&plan, &plan.GetProjectList());
    plan.GetProjectList().Append(project);
    auto* activity = new ProjectActivity<Time>(project);
    project->AddActivity(activity);
    auto* taskRow = plan.GetActivitySchema().Front();
    const Range<Time> day(Date(2024, 3, 6, 8), Date(2024, 3, 6, 16));
    auto* item = new PlanItem<Task, Resource, Time>(taskRow, day, taskRow->GetItem()->GetTypeEntries());
    taskRow->Insert(day.From(), item);
    item->SetProjectActivity(activity);
    auto material = std::make_unique<MaterialRecord>();
    material->state = 1;
    activity->MaterialsRef().push_back(std::move(material));
    MarkEverything(plan);
    ASSERT_TRUE(SaveOpenPlan());
    // The reload looks for stored rows, so the activity must have been saved before the SQL below
    // runs.
    ASSERT_NE(activity->GetId(), 0);

    // The record was saved with state 1, so a highest state of 2 can only come from the database.
    RunSql("UPDATE PlanProjectActivityMaterial SET state = 2");
    activity->MaterialStatusRef().Reset();
    activity->MaterialsRef().push_back(std::make_unique<MaterialRecord>());
    ReloadActivityMaterialStatus(*activity);
    EXPECT_EQ(activity->MaterialsRef().size(), 1u) << "the unsaved material";
    // With the list emptied, the status has to answer from what the reload gave it, and the second
    // reload starts without the unsaved material.
    activity->MaterialsRef().clear();
    EXPECT_EQ(activity->MaterialStatusRef().GetHighestState(), 2);
    EXPECT_EQ(activity->MaterialStatusRef().IsOnSite(), 1);

    // No Reset this time: with no rows left, the reload itself has to bring the highest state from
    // 2 down to 0.
    RunSql("DELETE FROM PlanProjectActivityMaterial");
    ReloadActivityMaterialStatus(*activity);
    EXPECT_TRUE(activity->MaterialsRef().empty());
    EXPECT_EQ(activity->MaterialStatusRef().GetHighestState(), 0);
}
} // namespace
