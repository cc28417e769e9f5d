/*
 * Checks how paired assignment pieces read from the database are put into the requirements of a
 * loaded plan. The attach tests save a plan with one pair, add a clashing pair by plain SQL where
 * needed, load the result into a second plan and attach the pieces there. A pair that clashes on
 * one side has to go on both, and its rows must not be reported for deletion. The last test counts
 * the progress steps of the loaders instead.
 */
#include "../../core/plan/PlanInvariants.h"
#include "../PlanStorageFixture.h"

#include "core/framework/StatusProgress.h"
#include "core/plan/Requirement.h"
#include "db/framework/LoadProgress.h"
#include "db/plan-items/LoadedAssignmentAttach.h"

#include <string>
#include <vector>

using namespace model_fixture;

namespace
{

// "from-to" in hours, with "*" for a paired piece whose partner points back.
template <class Row, class Other>
std::vector<std::string> Pieces(const Requirement<Row, Other, Time>& requirement)
{
    std::vector<std::string> pieces;
    for (const auto& [start, piece] : requirement.GetAssignments()) {
        std::string text =
            std::to_string(piece->From().GetHour()) + "-" + std::to_string(piece->To().GetHour());
        // A "!" marks a partner that does not point back to this piece, so a half-linked pair
        // gives other text than a whole one.
        if (piece->GetPartner()) text += piece->GetPartner()->GetPartner() == piece.get() ? "*" : "!";
        pieces.push_back(text);
    }
    return pieces;
}

void LoadAndAttach(StoredPlan& plan)
{
    // Load leaves the pieces in the two assignment maps; the attach calls then take them from
    // there, each for its own side.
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
    // Both tables hold one row, so the cross join gives one row with the two requirement ids.
    const auto requirements =
        IntRows("SELECT a.requirement, d.requirement FROM PlanActivityAssignment a, PlanDutyAssignment d", 2);
    ASSERT_EQ(requirements.size(), 1u);
    // The added pair, 900 and 901, starts at 10 like the stored one but ends at 11, so if it took
    // the stored pair's place the lists below would show 10-11.
    RunSql(("INSERT INTO PlanActivityAssignment (id, requirement, fra, til, autoAllocated) VALUES (900, " +
            std::to_string(requirements[0][0]) + ", '2024-03-04 10:00:00', '2024-03-04 11:00:00', 0)")
               .c_str());
    RunSql(("INSERT INTO PlanDutyAssignment (id, requirement, fra, til, autoAllocated) VALUES (901, " +
            std::to_string(requirements[0][1]) + ", '2024-03-04 10:00:00', '2024-03-04 11:00:00', 0)")
               .c_str());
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

// A stored plan whose activity has two competence requirements and whose duty two applications,
// the first of each paired from 10 to 12.
struct TwoByTwoPlan : StoredPlan {
    std::vector<int> requirementIds;
    std::vector<int> applicationIds;

    TwoByTwoPlan()
    {
        using model_fixture::Date;
        using model_fixture::Period;
        // Added before AddDuty, so that the duty is made with two applications.
        person->GetRequirements().push_back(std::make_unique<ResourceRequirement>(2, "Second"));
        const Range<Time> day = Period(Date(2024, 3, 4, 8), Date(2024, 3, 4, 16));
        auto* activity = AddActivity(day);
        auto* duty = AddDuty(day);
        model_fixture::Pair(*activity->GetRequirements().At(0), *duty->GetRequirements().At(0),
                            Period(Date(2024, 3, 4, 10), Date(2024, 3, 4, 12)));
        taskRow->SetFlag(1);
        resourceRow->SetFlag(1);
        Save();
        // The ids are gathered after Save, which gives the new objects theirs. Index 0 is the
        // paired requirement or application, index 1 the free one.
        for (const auto* requirement : activity->GetRequirements())
            requirementIds.push_back(requirement->GetId());
        for (const auto* application : duty->GetRequirements())
            applicationIds.push_back(application->GetId());
    }
};

template <class Row, class Other>
const Requirement<Row, Other, Time>& WithId(const PlanSchemaRow<Row, Other, Time>& row, int id)
{
    // Looks through the first item of the row only, so the row must hold at least one item.
    for (const auto* requirement : row.begin()->second->GetRequirements())
        if (requirement->GetId() == id) return *requirement;
    // The failure is recorded without ending the test, and the first requirement is answered so
    // that the caller still gets a valid reference.
    ADD_FAILURE() << "no requirement " << id;
    return *row.begin()->second->GetRequirements().Front();
}

// What an editing step does next to every requirement: free time filled again, dropped pieces gone.
template <class Row, class Other> void RefillAll(PlanSchemaRow<Row, Other, Time>& row)
{
    // RefillOpenAssignments hands back the pieces it dropped as plain pointers, and the caller has
    // to delete them.
    for (const auto& [start, item] : row)
        for (auto* requirement : item->GetRequirements())
            for (auto* dropped : requirement->RefillOpenAssignments(item->GetPeriod()))
                delete dropped;
}

struct ClashCase {
    const char* name;
    // Where the second stored pair lies: the activity requirement and duty application (0 or 1)
    // and its hours.
    int requirement;
    int application;
    int fromHour;
    int toHour;
};

// Runs each case as a test of its own with the storage fixture set up anew, so that the ids 900
// and 901 can be used in all of them.
class LoadedPairClash : public PlanStorageTest, public ::testing::WithParamInterface<ClashCase>
{
};

} // namespace

TEST_P(LoadedPairClash, DropsTheLaterPairOnBothSidesAndKeepsThePlanWhole)
{
    const ClashCase& c = GetParam();
    TwoByTwoPlan stored;
    // Writes a quoted SQL time on the plan's day, with the hour padded to two digits: 8 becomes
    // '2024-03-04 08:00:00'.
    const auto at = [&](int hour) {
        return "'2024-03-04 " + std::string(hour < 10 ? "0" : "") + std::to_string(hour) + ":00:00'";
    };
    RunSql(("INSERT INTO PlanActivityAssignment (id, requirement, fra, til, autoAllocated) VALUES (900, " +
            std::to_string(stored.requirementIds[static_cast<std::size_t>(c.requirement)]) + ", " +
            at(c.fromHour) + ", " + at(c.toHour) + ", 0)")
               .c_str());
    RunSql(("INSERT INTO PlanDutyAssignment (id, requirement, fra, til, autoAllocated) VALUES (901, " +
            std::to_string(stored.applicationIds[static_cast<std::size_t>(c.application)]) + ", " +
            at(c.fromHour) + ", " + at(c.toHour) + ", 0)")
               .c_str());
    RunSql("INSERT INTO PlanAssignment (activityAssignment, vagtAssignment) VALUES (900, 901)");

    StoredPlan loaded;
    LoadAndAttach(loaded);
    EXPECT_TRUE(PlanInvariants(loaded.plan));
    const std::vector<std::string> kept{"8-10", "10-12*", "12-16"};
    const std::vector<std::string> free{"8-16"};
    // The first requirement and application keep the stored pair, whichever side clashed. The
    // second ones stay free from 8 to 16, which shows that no half of the dropped pair was left on
    // the side without a clash.
    EXPECT_EQ(Pieces(WithId(*loaded.taskRow, stored.requirementIds[0])), kept);
    EXPECT_EQ(Pieces(WithId(*loaded.taskRow, stored.requirementIds[1])), free);
    EXPECT_EQ(Pieces(WithId(*loaded.resourceRow, stored.applicationIds[0])), kept);
    EXPECT_EQ(Pieces(WithId(*loaded.resourceRow, stored.applicationIds[1])), free);

    // The dropped pair's rows stay: the next refill reports no id for deletion.
    RefillAll(*loaded.taskRow);
    RefillAll(*loaded.resourceRow);
    EXPECT_TRUE(PlanInvariants(loaded.plan));
    EXPECT_TRUE(loaded.plan.GetDeletedActivityAssignmentIds().empty());
    EXPECT_TRUE(loaded.plan.GetDeletedDutyAssignmentIds().empty());
}

// In the first case 11-12 overlaps 10-12 on activity requirement 0, while duty application 1 is
// free at that hour; the second case is its mirror. The third starts at 10 like the stored pair on
// both sides. The last meets the stored pair's start on the duty side but falls on a free activity
// requirement.
INSTANTIATE_TEST_SUITE_P(Sides, LoadedPairClash,
                         ::testing::Values(ClashCase{"OnTheActivitySide", 0, 1, 11, 12},
                                           ClashCase{"OnTheDutySide", 1, 0, 11, 12},
                                           ClashCase{"AtOneStartOnBothSides", 0, 0, 10, 11},
                                           ClashCase{"AtOneStartOnTheDutySide", 1, 0, 10, 11}),
                         [](const ::testing::TestParamInfo<ClashCase>& info) { return info.param.name; });

namespace
{

// Counts progress steps and ignores the rest. It installs itself for the current thread while it
// lives and leaves no display set at its end, so two must not be alive at once.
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
    CountingDisplay bar;
    BeginLoadProgress("Get plan", loaded.window.From(), loaded.window.Days());
    // The loaders run one by one instead of through Load, so the count can be read between the two
    // sides. Projects come first because the activities are given plan.projects, and activities
    // come before assignments, which are given the requirements read with them.
    LoadPlanProjects(loaded.plan.GetActivitySchema(), loaded.plan.projects, loaded.window);
    LoadPlanActivities(loaded.plan.GetActivitySchema(), loaded.tasks, loaded.requirements,
                       loaded.plan.projects, loaded.window);
    LoadPlanActivityAssignments(loaded.requirements, loaded.activityAssignments, loaded.window);
    // The activity starts on 4 March: one step per day from 1 January.
    EXPECT_EQ(bar.steps, 63);
    // Sets the day back to the start of the window, so that the duty side is counted from there
    // again.
    RestartLoadProgressDay(loaded.window.From());
    LoadPlanDuties(loaded.plan.GetDutySchema(), loaded.resources, loaded.applications, loaded.window);
    LoadPlanDutyAssignments(loaded.applications, loaded.dutyAssignments, loaded.window);
    // From 1 January to 4 March 2024 there are 31 + 29 + 3 = 63 days, and each side steps through
    // them once: 63 + 63 = 126.
    EXPECT_EQ(bar.steps, 126);
}
