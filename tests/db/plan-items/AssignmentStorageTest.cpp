/*
 * Follows assignment pairs through saving, loading and deletion. A pair takes three rows: one in
 * each assignment table and one in PlanAssignment that links them. Load gives the pieces back in
 * two maps by id, with partners set where the link can be kept, and AttachPairs moves the linked
 * ones into their requirements. Pieces left in the maps are destroyed without touching their rows,
 * while a piece removed from its requirement loses its row at the next save.
 */
#include "../PlanStorageFixture.h"

#include "core/plan/Requirement.h"
#include "db/framework/TableHelpers.h"

#include <string>
#include <vector>

using namespace model_fixture;

namespace
{

// What the plan does after the load: the paired pieces go into their requirements.
void AttachPairs(StoredPlan& plan)
{
    for (auto& [id, activity] : plan.activityAssignments.Entries()) {
        // Pieces without a partner stay in the map and are destroyed by Clear below.
        if (!activity || !activity->GetPartner()) continue;
        // The partner's id is read while the entry still holds the activity piece, since release()
        // below leaves the entry null. Both halves must leave their maps before the Clear calls,
        // which would otherwise destroy pieces the requirements now hold.
        auto* duty =
            plan.dutyAssignments.Take(static_cast<unsigned>(activity->GetPartner()->GetId())).release();
        Assignment<Task, Resource, Time>* piece = activity.release();
        InsertPaired(*piece->GetRequirement(), piece);
        InsertPaired(*duty->GetRequirement(), duty);
    }
    plan.activityAssignments.Clear();
    plan.dutyAssignments.Clear();
}


} // namespace

using AssignmentStorageTest = PlanStorageTest;

TEST_F(AssignmentStorageTest, PairedAssignmentsAreStoredAndLinkedAgain)
{
    {
        PairedPlan stored;
        stored.Save();
        // Only the paired pieces are written; free pieces never are.
        EXPECT_EQ(TableSize("PlanActivityAssignment"), 1u);
        EXPECT_EQ(TableSize("PlanDutyAssignment"), 1u);
    }
    const auto pairs = IntRows("SELECT activityAssignment, vagtAssignment FROM PlanAssignment", 2);
    // One row in each table makes the cross join a single row, so the link must name exactly these
    // two ids.
    const auto ids = IntRows("SELECT a.id, d.id FROM PlanActivityAssignment a, PlanDutyAssignment d", 2);
    EXPECT_EQ(pairs, ids);

    StoredPlan loaded;
    loaded.Load(loaded.window);
    ASSERT_EQ(loaded.activityAssignments.Count(), 1u);
    auto* activity = loaded.activityAssignments.Entries().begin()->second.get();
    ASSERT_NE(activity->GetPartner(), nullptr);
    // Following the partner twice must lead back to the same object, so the link holds in both
    // directions.
    EXPECT_EQ(activity->GetPartner()->GetPartner(), activity);
    EXPECT_EQ(activity->GetRange(), Period(Date(2024, 3, 4, 10), Date(2024, 3, 4, 12)));
    AttachPairs(loaded);
    // The free time round the pair counts too: 8-10, 10-12 and 12-16 make three pieces.
    EXPECT_EQ(loaded.taskRow->begin()->second->GetRequirements().Front()->GetAssignments().Count(), 3u);

    // Nothing changed: a second save writes no row.
    loaded.Save();
    EXPECT_EQ(TableSize("PlanAssignment"), 1u);
    EXPECT_EQ(TableSize("PlanActivityAssignment"), 1u);
}

TEST_F(AssignmentStorageTest, PairsThatCannotBeLinkedStayUnlinked)
{
    {
        PairedPlan stored;
        stored.Save();
    }
    // One pair is stored, so this gives one row: activity piece, its requirement, duty piece, its
    // requirement, at index 0 to 3.
    const auto first =
        IntRows("SELECT a.id, a.requirement, d.id, d.requirement FROM PlanActivityAssignment a, "
                "PlanDutyAssignment d",
                4)
            .front();
    const std::string activityRequirement = std::to_string(first[1]);
    const std::string dutyRequirement = std::to_string(first[3]);
    // A second pair on the same requirements and start (it would displace the first); a pair
    // whose ends differ by a minute; a piece outside its requirement; an empty piece.
    RunSql(("INSERT INTO PlanActivityAssignment VALUES (90001, " + activityRequirement +
            ", '2024-03-04 10:00:00', '2024-03-04 12:00:00', 0)")
               .c_str());
    RunSql(("INSERT INTO PlanDutyAssignment VALUES (90002, " + dutyRequirement +
            ", '2024-03-04 10:00:00', '2024-03-04 12:00:00', 0)")
               .c_str());
    RunSql("INSERT INTO PlanAssignment VALUES (90001, 90002)");
    RunSql(("INSERT INTO PlanActivityAssignment VALUES (90003, " + activityRequirement +
            ", '2024-03-04 13:00:00', '2024-03-04 14:00:00', 0)")
               .c_str());
    RunSql(("INSERT INTO PlanDutyAssignment VALUES (90004, " + dutyRequirement +
            ", '2024-03-04 13:00:00', '2024-03-04 14:01:00', 0)")
               .c_str());
    RunSql("INSERT INTO PlanAssignment VALUES (90003, 90004)");
    // The requirement ends at 16:00, so this piece runs one second past it.
    RunSql(("INSERT INTO PlanActivityAssignment VALUES (90005, " + activityRequirement +
            ", '2024-03-04 15:00:00', '2024-03-04 16:00:01', 0)")
               .c_str());
    RunSql(("INSERT INTO PlanActivityAssignment VALUES (90006, " + activityRequirement +
            ", '2024-03-04 15:00:00', '2024-03-04 15:00:00', 0)")
               .c_str());

    StoredPlan loaded;
    loaded.Load(loaded.window);
    // Of the five activity rows, 90005 and 90006 are left out, while the stored piece, 90001 and
    // 90003 are read. All three duty rows are read, though two of them stay without a partner.
    EXPECT_EQ(loaded.activityAssignments.Count(), 3u);
    EXPECT_EQ(loaded.dutyAssignments.Count(), 3u);
    // Counted because the loop alone would also pass if the load linked nothing.
    int linked = 0;
    for (auto& [id, activity] : loaded.activityAssignments.Entries()) {
        if (activity->GetPartner()) {
            ++linked;
            EXPECT_EQ(id, static_cast<unsigned>(first[0]));
        }
    }
    for (auto& [id, duty] : loaded.dutyAssignments.Entries())
        if (id != static_cast<unsigned>(first[2])) {
            EXPECT_EQ(duty->GetPartner(), nullptr) << id;
        }
    EXPECT_EQ(linked, 1);
    // Pieces that never entered the model leave their rows alone.
    loaded.activityAssignments.Clear();
    loaded.dutyAssignments.Clear();
    EXPECT_TRUE(loaded.plan.GetDeletedActivityAssignmentIds().empty());
}

TEST_F(AssignmentStorageTest, RemovedAssignmentsLoseTheirRowsAndPairs)
{
    PairedPlan stored;
    stored.Save();
    const int id = IntRows("SELECT id FROM PlanActivityAssignment", 1).front().front();
    // Unpair and drop both pieces, as an editing command would.
    auto* requirement = stored.activity->GetRequirements().Front();
    auto* dutyRequirement = stored.duty->GetRequirements().Front();
    const Time start = Date(2024, 3, 4, 10);
    // reset() destroys the removed piece at once, and its id is in the plan's list for deletion
    // before Save runs.
    requirement->RemoveSegment(start).reset();
    dutyRequirement->RemoveSegment(start).reset();
    ASSERT_EQ(stored.plan.GetDeletedActivityAssignmentIds(), (IdList{id}));
    stored.Save();
    EXPECT_EQ(TableSize("PlanActivityAssignment"), 0u);
    EXPECT_EQ(TableSize("PlanDutyAssignment"), 0u);
    EXPECT_EQ(TableSize("PlanAssignment"), 0u);
}
