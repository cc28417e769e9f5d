/*
 * Checks how stored assignment pieces get back into their requirements. One plan is saved and
 * another loads it; Load leaves the pieces in two lookups, the attach calls move them into the
 * requirements, and Pieces turns a requirement into short text for comparison. The second test
 * adds a colliding pair by SQL before loading. The last one leaves attaching out and counts the
 * steps that the loaders report to a display registered for the thread.
 */
#include "PlanStorageFixture.h"

#include "core/Requirement.h"
#include "core/StatusProgress.h"
#include "db/LoadProgress.h"
#include "db/LoadedAssignmentAttach.h"

#include <string>
#include <vector>

using namespace model_fixture;

namespace
{


// "from-to" in hours, with "*" for a paired piece whose partner points back.
template <class Row, class Other>
std::vector<std::string> Pieces(const Requirement<Row, Other, Time>& requirement)
{
    // A free piece gets no mark, and "!" means that the partner's own partner is another piece or
    // none. Only hours are printed, so 10:00 to 12:00 gives "10-12" and minutes would not show.
    std::vector<std::string> pieces;
    for (const auto& [start, piece] : requirement.GetAssignments()) {
        std::string text =
            std::to_string(piece->From().GetHour()) + "-" + std::to_string(piece->To().GetHour());
        if (piece->GetPartner()) text += piece->GetPartner()->GetPartner() == piece.get() ? "*" : "!";
        pieces.push_back(text);
    }
    return pieces;
}

void LoadAndAttach(StoredPlan& plan)
{
    // Load has to come first, because the attach calls take their pieces from the lookups it
    // fills.
    plan.Load(plan.window);
    AttachLoadedActivityAssignments(plan.plan.GetActivitySchema(), plan.activityAssignments);
    AttachLoadedDutyAssignments(plan.plan.GetDutySchema(), plan.dutyAssignments);
}

} // namespace

using AssignmentAttachTest = PlanStorageTest;

TEST_F(AssignmentAttachTest, PairedPiecesGoIntoTheirRequirementsBetweenFreePieces)
{
    PairedPlan().Save();
    StoredPlan loaded;
    LoadAndAttach(loaded);
    ASSERT_EQ(loaded.taskRow->Count(), 1u);
    const auto& activity = *loaded.taskRow->begin()->second->GetRequirements().Front();
    const auto& duty = *loaded.resourceRow->begin()->second->GetRequirements().Front();
    // The pair covers 10 to 12 of a requirement from 8 to 16, which leaves the free pieces 8-10
    // and 12-16 around it.
    EXPECT_EQ(Pieces(activity), (std::vector<std::string>{"8-10", "10-12*", "12-16"}));
    EXPECT_EQ(Pieces(duty), (std::vector<std::string>{"8-10", "10-12*", "12-16"}));
    EXPECT_EQ(loaded.activityAssignments.Count(), 0u);
    EXPECT_EQ(loaded.dutyAssignments.Count(), 0u);
    // Nothing was taken for deletion: the rows stay as they are.
    EXPECT_TRUE(loaded.plan.GetDeletedActivityAssignmentIds().empty());
}

TEST_F(AssignmentAttachTest, ASecondPairAtTheSameStartIsDroppedOnBothSides)
{
    PairedPlan().Save();
    // The join has no condition, so it answers the product of both row counts. One row therefore
    // proves that each table holds a single piece, and its two columns are the requirement ids
    // used below.
    const auto requirements =
        IntRows("SELECT a.requirement, d.requirement FROM PlanActivityAssignment a, PlanDutyAssignment d", 2);
    ASSERT_EQ(requirements.size(), 1u);
    RunSql(("INSERT INTO PlanActivityAssignment (id, requirement, fra, til, autoAllocated) VALUES (900, " +
            std::to_string(requirements[0][0]) + ", '2024-03-04 10:00:00', '2024-03-04 11:00:00', 0)")
               .c_str());
    RunSql(("INSERT INTO PlanDutyAssignment (id, requirement, fra, til, autoAllocated) VALUES (901, " +
            std::to_string(requirements[0][1]) + ", '2024-03-04 10:00:00', '2024-03-04 11:00:00', 0)")
               .c_str());
    // Completes a second pair, 900 with 901, from 10 to 11. It collides at 10 with the stored pair
    // from 10 to 12, which is the one expected to stay.
    RunSql("INSERT INTO PlanAssignment (activityAssignment, vagtAssignment) VALUES (900, 901)");
    StoredPlan loaded;
    LoadAndAttach(loaded);
    const auto& activity = *loaded.taskRow->begin()->second->GetRequirements().Front();
    const auto& duty = *loaded.resourceRow->begin()->second->GetRequirements().Front();
    EXPECT_EQ(Pieces(activity), (std::vector<std::string>{"8-10", "10-12*", "12-16"}));
    EXPECT_EQ(Pieces(duty), (std::vector<std::string>{"8-10", "10-12*", "12-16"}));
    EXPECT_TRUE(loaded.plan.GetDeletedActivityAssignmentIds().empty());
    EXPECT_TRUE(loaded.plan.GetDeletedDutyAssignmentIds().empty());
}

namespace
{

class CountingDisplay : public StatusProgressDisplay
{
public:
    CountingDisplay() { SetThreadStatusProgressDisplay(this); }
    ~CountingDisplay() override { SetThreadStatusProgressDisplay(nullptr); }
    void SetProgressText(const char*) override {}
    void BeginProgress(int, int) override {}
    void StepProgress() override { ++steps; }
    void EndProgress() override {}
    int steps = 0;
};

} // namespace

TEST_F(AssignmentAttachTest, TheLoadersMoveTheProgressByDay)
{
    PairedPlan().Save();
    StoredPlan loaded;
    // Registers itself for this thread on construction, so it is declared before the loaders run
    // and no step is missed.
    CountingDisplay bar;
    BeginLoadProgress("Get plan", loaded.window.From(), loaded.window.Days());
    LoadPlanProjects(loaded.plan.GetActivitySchema(), loaded.plan.projects, loaded.window);
    LoadPlanActivities(loaded.plan.GetActivitySchema(), loaded.tasks, loaded.requirements,
                       loaded.plan.projects, loaded.window);
    LoadPlanActivityAssignments(loaded.requirements, loaded.activityAssignments, loaded.window);
    // The activity starts on 4 March: one step per day from 1 January.
    EXPECT_EQ(bar.steps, 63);
    // Going back to the window's first day lets the duty loaders pass the same 63 days again,
    // hence 126 in total.
    RestartLoadProgressDay(loaded.window.From());
    LoadPlanDuties(loaded.plan.GetDutySchema(), loaded.resources, loaded.applications, loaded.window);
    LoadPlanDutyAssignments(loaded.applications, loaded.dutyAssignments, loaded.window);
    EXPECT_EQ(bar.steps, 126);
}
