/*
 * Makes one write of a plan save fail and checks that neither the database nor the plan objects
 * keep any trace of it, then lifts the block and saves the same plan again. Rows are undone by the
 * transaction, while ids and change flags in memory are put back by a restore point taken
 * beforehand. A fresh load finally confirms that the paired assignments find each other again.
 */
#include "../PlanStorageFixture.h"
#include "EngineSql.h"

#include "core/plan/Requirement.h"
#include "db/framework/SaveCommit.h"
#include "db/framework/SaveRestorePoint.h"
#include "db/framework/ScopedTransaction.h"
#include "db/framework/StorageFailure.h"
#include "db/framework/TableHelpers.h"
#include "db/plan-items/LoadedAssignmentAttach.h"

#include <string>
#include <vector>

using namespace model_fixture;

namespace
{

// A paired plan whose save runs whole or not at all, as the open plan's save does.
struct AtomicPairedPlan : PairedPlan {
    AtomicPairedPlan() { plan.SetFlag(1); }

    // The text of the first failure, or empty when committed.
    std::string SaveAtomically()
    {
        // Taken before the save, because saving gives new objects their ids and clears their
        // change flags.
        SaveRestorePoint<Time> before(plan, plan.projects);
        std::string failure;
        bool saved = false;
        {
            // The inner block ends the transaction before the objects are restored, so an
            // uncommitted save is already rolled back in the database by then.
            ScopedTransaction transaction;
            StorageFailureScope failures;
            Save();
            saved = CommitSave(transaction, failures, failure);
        }
        if (!saved) before.Restore();
        return failure;
    }
};

} // namespace

using AtomicPlanSaveTest = PlanStorageTest;

TEST_F(AtomicPlanSaveTest, AFailedWriteRollsTheWholeSaveBackAndTheNextSaveWritesEverything)
{
    // Created ahead of the snapshot; otherwise a table made by the save could show up as a
    // difference.
    CreateSequenceTable();
    for (const std::string& statement :
         EngineSql::RefuseWrites("NoDutyAssignments", "PlanDutyAssignment", EngineSql::Refused::Inserts))
        RunSql(statement.c_str());
    const std::vector<std::string> before = DatabaseSnapshot();
    AtomicPairedPlan plan;
    const auto* paired =
        plan.activity->GetRequirements().Front()->GetAssignments().Find(Date(2024, 3, 4, 10));
    ASSERT_TRUE(paired);

    const std::string failure = plan.SaveAtomically();
    EXPECT_NE(failure.find("read-only"), std::string::npos) << failure;
    EXPECT_EQ(DatabaseSnapshot(), before);
    EXPECT_TRUE(plan.plan.IsDirty());
    EXPECT_TRUE(plan.taskRow->IsDirty());
    // Ids must return to 0, since an object with an id would be updated by the next save, and its
    // row does not exist.
    EXPECT_EQ(plan.activity->GetId(), 0);
    EXPECT_EQ(plan.duty->GetId(), 0);
    EXPECT_EQ(paired->GetId(), 0);

    RunSql(EngineSql::AllowWrites("NoDutyAssignments", "PlanDutyAssignment").c_str());
    EXPECT_EQ(plan.SaveAtomically(), "");
    EXPECT_EQ(TableSize("PlanActivity"), 1u);
    EXPECT_EQ(TableSize("PlanDuty"), 1u);
    EXPECT_EQ(TableSize("PlanAssignment"), 1u);
    StoredPlan loaded;
    loaded.Load(loaded.window);
    AttachLoadedActivityAssignments(loaded.plan.GetActivitySchema(), loaded.activityAssignments);
    AttachLoadedDutyAssignments(loaded.plan.GetDutySchema(), loaded.dutyAssignments);
    ASSERT_EQ(loaded.taskRow->Count(), 1u);
    const auto& pieces = loaded.taskRow->begin()->second->GetRequirements().Front()->GetAssignments();
    const auto* relinked = pieces.Find(Date(2024, 3, 4, 10));
    ASSERT_TRUE(relinked);
    ASSERT_TRUE(relinked->GetPartner());
    // The link has to hold in both directions: the partner's partner is the same object again.
    EXPECT_EQ(relinked->GetPartner()->GetPartner(), relinked);
}
