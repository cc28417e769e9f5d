/*
 * Checks that a plan save is all or nothing, in the database and in memory. SaveAtomically
 * combines a restore point for the objects, a transaction for the tables and a scope that collects
 * statement failures. The test makes a late insert fail with a trigger, compares both sides with
 * their state before, then removes the trigger and expects the same plan to save completely.
 */
#include "PlanStorageFixture.h"

#include "core/Requirement.h"
#include "db/LoadedAssignmentAttach.h"
#include "db/SaveRestorePoint.h"
#include "db/ScopedTransaction.h"
#include "db/StorageFailure.h"
#include "db/TableHelpers.h"

#include <string>
#include <vector>

using namespace model_fixture;

namespace
{

struct PairedPlan : StoredPlan {
    PlanItem<Task, Resource, Time>* activity = nullptr;
    PlanItem<Resource, Task, Time>* duty = nullptr;

    PairedPlan()
    {
        const Range<Time> day = Period(Date(2024, 3, 4, 8), Date(2024, 3, 4, 16));
        activity = AddActivity(day);
        duty = AddDuty(day);
        Pair(*activity->GetRequirements().Front(), *duty->GetRequirements().Front(),
             Period(Date(2024, 3, 4, 10), Date(2024, 3, 4, 12)));
        taskRow->SetFlag(1);
        resourceRow->SetFlag(1);
        plan.SetFlag(1);
    }

    // The whole save in one transaction; the text of the first failure, or empty when committed.
    std::string SaveAtomically()
    {
        // Taken before Save hands out ids, so that Restore can put the objects back to their
        // unsaved state.
        SaveRestorePoint<Time> before(plan, plan.projects);
        std::string failure;
        {
            ScopedTransaction transaction;
            StorageFailureScope failures;
            // Save returns nothing; a failed statement is noticed only through the failure scope,
            // which must therefore exist before this call.
            Save();
            if (failures.Failed())
                failure = failures.Text();
            else if (transaction.Commit() != 0)
                failure = "not committed";
        }
        // Runs after the inner block, when the uncommitted transaction has already ended.
        if (!failure.empty()) before.Restore();
        return failure;
    }
};

} // namespace

using AtomicPlanSaveTest = PlanStorageTest;

TEST_F(AtomicPlanSaveTest, AFailedWriteRollsTheWholeSaveBackAndTheNextSaveWritesEverything)
{
    CreateSequenceTable();
    // Save writes the activity side before the duty pieces, so by the time this trigger aborts
    // there are rows to roll back.
    RunSql("CREATE TRIGGER NoDutyAssignments BEFORE INSERT ON PlanDutyAssignment "
           "BEGIN SELECT RAISE(ABORT, 'read-only'); END");
    const std::vector<std::string> before = DatabaseSnapshot();
    PairedPlan plan;
    const auto* paired =
        plan.activity->GetRequirements().Front()->GetAssignments().Find(Date(2024, 3, 4, 10));
    ASSERT_TRUE(paired);

    const std::string failure = plan.SaveAtomically();
    EXPECT_NE(failure.find("read-only"), std::string::npos) << failure;
    EXPECT_EQ(DatabaseSnapshot(), before);
    EXPECT_TRUE(plan.plan.IsDirty());
    EXPECT_TRUE(plan.taskRow->IsDirty());
    // Id 0 marks the objects as unsaved again, so the retry inserts them under new ids.
    EXPECT_EQ(plan.activity->GetId(), 0);
    EXPECT_EQ(plan.duty->GetId(), 0);
    EXPECT_EQ(paired->GetId(), 0);

    RunSql("DROP TRIGGER NoDutyAssignments");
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
    EXPECT_EQ(relinked->GetPartner()->GetPartner(), relinked);
}
