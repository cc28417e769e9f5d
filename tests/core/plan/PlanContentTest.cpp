/*
 * Checks the content of a plan from its rows down to the smallest pieces. Rows hold items, items
 * hold requirements, and the period of a requirement is tiled by pieces that are either free or
 * paired with a piece on the other side, activities against duties. The fixture builds a plan for
 * 2024 and runs PlanInvariants over it after each test, so a test that breaks the tiling or a pair
 * has to repair it before it returns. Destroying content that has an id adds that id to the plan's
 * lists of deleted ids.
 */
#include "../ModelFixture.h"
#include "PlanInvariants.h"
#include "core/catalogues/Vacance.h"
#include "core/framework/AppendMissing.h"

#include <gtest/gtest.h>

#include <vector>

using namespace model_fixture;

namespace
{
using ActivityItem = PlanItem<Task, Resource, Time>;

class PlanContent : public ::testing::Test
{
protected:
    YearPlan year;
    void TearDown() override { EXPECT_TRUE(PlanInvariants(year.plan)); }
};
} // namespace

TEST_F(PlanContent, FreeGapsLieBetweenTheItemsWithinThePlanPeriod)
{
    year.AddActivity(Period(Date(2024, 3, 1), Date(2024, 3, 5)));
    year.AddActivity(Period(Date(2024, 3, 10), Date(2024, 3, 20)));
    struct Case {
        Time at;
        Range<Time> gap;
    } cases[] = {
        {Date(2024, 3, 7), Period(Date(2024, 3, 5), Date(2024, 3, 10))},
        {Date(2024, 3, 10), Period(Date(2024, 3, 5), Date(2024, 3, 10))},
        {Date(2024, 3, 25), Period(Date(2024, 3, 20), Date(2024, 12, 31))},
        {Date(2024, 2, 1), Period(Date(2024, 1, 1), Date(2024, 3, 1))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(year.taskRow->FreeRangeAt(c.at), c.gap) << c.at.DayNumber();

    // A period that fills the gap exactly fits, because it may touch its neighbours. The next one
    // overlaps the first item by a day, and the third runs past the end of the plan.
    EXPECT_TRUE(year.taskRow->CanPlace(Period(Date(2024, 3, 5), Date(2024, 3, 10))));
    EXPECT_FALSE(year.taskRow->CanPlace(Period(Date(2024, 3, 4), Date(2024, 3, 6))));
    EXPECT_FALSE(year.taskRow->CanPlace(Period(Date(2024, 3, 21), Date(2025, 1, 2))));
    EXPECT_TRUE(year.taskRow->IsDayFree(Date(2024, 3, 6)));
    EXPECT_FALSE(year.taskRow->IsDayFree(Date(2024, 3, 4)));
}

TEST_F(PlanContent, AnEmptyRowIsFreeOverTheWholePlan)
{
    EXPECT_EQ(year.resourceRow->FreeRangeAt(Date(2024, 7, 1)), year.window);
    // A row without items still takes up one lane.
    EXPECT_EQ(year.resourceRow->GetLaneCount(), 1);
}

TEST_F(PlanContent, VisiblePeriodIsThePlanDaysClippedToTheTask)
{
    auto& tasks = year.plan.GetActivitySchema().GetStructure();
    auto* task =
        new Task(&tasks, tasks, year.team.get(), Period(Date(2024, 3, 15, 12), Date(2024, 6, 20, 8)));
    tasks.Append(task);
    PlanSchemaRow<Task, Resource, Time> row(&year.plan.GetActivitySchema(), task);
    // The days are compared without their times: noon on 15 March counts as the 15th, and 08:00 on
    // 20 June as the 20th.
    EXPECT_EQ(row.GetPeriod(), Range<Day<Time>>(Day<Time>(Date(2024, 3, 15)), Day<Time>(Date(2024, 6, 20))));
}

TEST_F(PlanContent, TemplateRowsShowTheWholeTemplate)
{
    Range<Time> window(Date(1980, 1, 1), Date(2099, 12, 31));
    ModelPlan<TimeSpan> plan(&window, Range<TimeSpan>(TimeSpan(), Days(14)));
    auto& tasks = plan.GetActivitySchema().GetStructure();
    tasks.Append(new Task(&tasks, tasks, 3, year.team.get()));
    plan.GetActivitySchema().CreateRows();
    // The row is measured in days from zero to 14, not in dates of the wide calendar window.
    EXPECT_EQ(plan.GetActivitySchema().Front()->GetPeriod(),
              Range<Day<TimeSpan>>(Day<TimeSpan>(TimeSpan()), Day<TimeSpan>(Days(14))));
    // The teardown looks only at the fixture's plan, so this second one is checked here.
    EXPECT_TRUE(PlanInvariants(plan));
}

TEST_F(PlanContent, LaneCountIsTheLargestRequirementCount)
{
    auto* item = year.AddActivity(Period(Date(2024, 3, 1), Date(2024, 3, 2)));
    // An activity from the fixture starts with two requirements. The third one here makes this
    // item the largest, and the other item with two does not add to it.
    item->GetRequirements().Append(
        new Requirement<Task, Resource, Time>(item, item->GetPeriod(), nullptr, 0));
    year.AddActivity(Period(Date(2024, 4, 1), Date(2024, 4, 2)));
    EXPECT_EQ(year.taskRow->GetLaneCount(), 3);
}

TEST_F(PlanContent, RowsExistOnlyForLeafTasks)
{
    auto& tasks = year.plan.GetActivitySchema().GetStructure();
    auto* parent = new Task(&tasks, tasks, year.team.get(), year.window);
    parent->AddChild(new Task(&tasks, tasks, year.team.get(), year.window));
    tasks.Append(parent);
    // A task with children has no row, and looking it up gives null.
    EXPECT_EQ(year.plan.GetActivitySchema().FindRow(parent), nullptr);
    EXPECT_EQ(year.plan.GetActivitySchema().FindRow(year.task), year.taskRow);
}

TEST_F(PlanContent, ANewActivityStartsAsOneFreePiecePerRequirement)
{
    auto* item = year.AddActivity(Period(Date(2024, 3, 1), Date(2024, 3, 5)));
    ASSERT_EQ(item->GetRequirements().Count(), 2u);
    for (auto* requirement : item->GetRequirements()) {
        ASSERT_EQ(requirement->GetAssignments().Count(), 1u);
        const auto* piece = requirement->GetAssignments().begin()->second.get();
        EXPECT_EQ(piece->GetRange(), Period(Date(2024, 3, 1), Date(2024, 3, 5)));
        EXPECT_EQ(piece->GetPartner(), nullptr);
        EXPECT_EQ(piece->GetId() + requirement->GetId(), 0);
    }
    EXPECT_EQ(item->GetPeriod(), Period(Date(2024, 3, 1), Date(2024, 3, 5)));
    EXPECT_EQ(item->GetTask(), year.task);
    EXPECT_EQ(item->GetPlanInstance(), static_cast<PlanInstance*>(&year.plan));
    // Starts at a value that cannot be the answer, to show that the percentage is written even
    // when the result is false.
    unsigned percent = 99;
    EXPECT_FALSE(item->GetStaffing(percent));
    EXPECT_EQ(percent, 0u);
}

TEST_F(PlanContent, StaffingCountsTheRequirementsThatArePartlyCovered)
{
    auto* item = year.AddActivity(Period(Date(2024, 3, 1), Date(2024, 3, 5)));
    auto* duty = year.AddDuty(Period(Date(2024, 3, 1), Date(2024, 3, 5)));
    auto& dutyRequirement = *duty->GetRequirements().Front();
    unsigned percent = 0;

    // Pairing 2 to 3 March cuts the free piece of 1 to 5 March into three: 1 to 2, 2 to 3 and 3 to
    // 5. One of the two requirements now has a partner, which counts as 50 percent.
    Pair(*item->GetRequirements().At(0), dutyRequirement, Period(Date(2024, 3, 2), Date(2024, 3, 3)));
    EXPECT_TRUE(PlanInvariants(year.plan));
    EXPECT_EQ(item->GetRequirements().At(0)->GetAssignments().Count(), 3u);
    EXPECT_FALSE(item->GetStaffing(percent));
    EXPECT_EQ(percent, 50u);

    Pair(*item->GetRequirements().At(1), dutyRequirement, Period(Date(2024, 3, 3), Date(2024, 3, 4)));
    EXPECT_TRUE(PlanInvariants(year.plan));
    // Both requirements have one covered day out of four, and that is enough for 100 percent:
    // requirements are counted, not days.
    EXPECT_TRUE(item->GetStaffing(percent));
    EXPECT_EQ(percent, 100u);
    EXPECT_TRUE(duty->IsFullyStaffed());

    item->GetRequirements().Append(
        new Requirement<Task, Resource, Time>(item, item->GetPeriod(), nullptr, 0));
    item->GetRequirements().Append(
        new Requirement<Task, Resource, Time>(item, item->GetPeriod(), nullptr, 0));
    item->GetRequirements().Append(
        new Requirement<Task, Resource, Time>(item, item->GetPeriod(), nullptr, 0));
    item->GetRequirements().Append(
        new Requirement<Task, Resource, Time>(item, item->GetPeriod(), nullptr, 0));
    // Four more free requirements make it 2 of 6, and the fraction of 33.3 is dropped.
    EXPECT_FALSE(item->GetStaffing(percent));
    EXPECT_EQ(percent, 33u);
}

TEST_F(PlanContent, AnItemWithoutCatalogueRequirementsStillHasAPeriod)
{
    ResourceRequirementList none;
    // An empty catalogue list still yields one requirement, without an entry. The item takes its
    // period from its requirements, so it would have none otherwise.
    ActivityItem item(year.taskRow, Period(Date(2024, 5, 1), Date(2024, 5, 2)), none);
    ASSERT_EQ(item.GetRequirements().Count(), 1u);
    EXPECT_EQ(item.GetRequirements().Front()->GetEntry(), nullptr);
    EXPECT_EQ(item.GetPeriod(), Period(Date(2024, 5, 1), Date(2024, 5, 2)));

    // Built from an id, the item starts with no requirements. It then counts as staffed at 0
    // percent, and its period is empty although one was passed in.
    ActivityItem loaded(year.taskRow, Period(Date(2024, 5, 1), Date(2024, 5, 2)), 0);
    unsigned percent = 7;
    EXPECT_TRUE(loaded.GetStaffing(percent));
    EXPECT_EQ(percent, 0u);
    EXPECT_EQ(loaded.GetPeriod(), Range<Time>());
}

TEST_F(PlanContent, RequirementPeriodRunsFromFirstToLastPiece)
{
    auto* item = year.AddActivity(Period(Date(2024, 3, 1), Date(2024, 3, 5)));
    auto& requirement = *item->GetRequirements().Front();
    // Takes out the single piece that a new requirement starts with, so three shorter ones can
    // fill the same days.
    delete requirement.RemoveSegment(Date(2024, 3, 1)).release();
    for (auto [from, to] : {std::pair{1, 2}, {2, 3}, {3, 5}})
        requirement
            .StoreSegment(new Assignment<Task, Resource, Time>(
                &requirement, Period(Date(2024, 3, from), Date(2024, 3, to)), 0))
            .release();
    EXPECT_EQ(requirement.GetPeriod(), Period(Date(2024, 3, 1), Date(2024, 3, 5)));
    EXPECT_TRUE(requirement.IsStaffed());
    // Free pieces that touch break the tiling rule; merge them again for the teardown check.
    for (auto* dropped : requirement.RefillOpenAssignments(requirement.GetPeriod()))
        delete dropped;
}

TEST_F(PlanContent, DestroyingStoredContentFillsTheDeletedIdListsOfItsSide)
{
    ActivityItem* item = new ActivityItem(year.taskRow, Period(Date(2024, 3, 1), Date(2024, 3, 5)), 40);
    auto* requirement =
        new Requirement<Task, Resource, Time>(item, Period(Date(2024, 3, 1), Date(2024, 3, 5)), nullptr, 41);
    item->GetRequirements().Append(requirement);
    // The first piece makes room for two others, one with the id 42 and one without.
    delete requirement->RemoveSegment(Date(2024, 3, 1)).release();
    requirement
        ->StoreSegment(new Assignment<Task, Resource, Time>(
            requirement, Period(Date(2024, 3, 1), Date(2024, 3, 3)), 1, 42))
        .release();
    requirement
        ->StoreSegment(
            new Assignment<Task, Resource, Time>(requirement, Period(Date(2024, 3, 3), Date(2024, 3, 5)), 0))
        .release();
    // The item takes its requirement and their pieces with it, so one delete fills three lists.
    // The piece without an id adds nothing to them.
    delete item;
    EXPECT_EQ(year.plan.GetDeletedActivityIds(), IdList{40});
    EXPECT_EQ(year.plan.GetDeletedActivityRequirementIds(), IdList{41});
    EXPECT_EQ(year.plan.GetDeletedActivityAssignmentIds(), IdList{42});
    EXPECT_TRUE(year.plan.GetDeletedDutyIds().empty());

    auto* duty =
        new PlanItem<Resource, Task, Time>(year.resourceRow, Period(Date(2024, 3, 1), Date(2024, 3, 5)), 17);
    delete duty;
    // Duties have a list of their own, so 17 does not appear among the activities.
    EXPECT_EQ(year.plan.GetDeletedDutyIds(), IdList{17});

    year.plan.ClearRemovedIds();
    EXPECT_TRUE(year.plan.GetDeletedActivityIds().empty());
    EXPECT_TRUE(year.plan.GetDeletedActivityRequirementIds().empty());
    EXPECT_TRUE(year.plan.GetDeletedActivityAssignmentIds().empty());
    EXPECT_TRUE(year.plan.GetDeletedDutyIds().empty());
}

TEST(PlanTeardown, ClosingAPlanReportsEveryStoredObjectWhileItGoes)
{
    // Tearing down the rows, as closing the plan does, reports what was stored.
    IdList items;
    IdList requirements;
    {
        YearPlan year;
        EXPECT_EQ(year.plan.IsBusy(), 0);
        EXPECT_EQ(year.plan.IsDirty(), 0);
        auto* item = new ActivityItem(year.taskRow, Period(Date(2024, 3, 1), Date(2024, 3, 5)), 8);
        item->GetRequirements().Append(
            new Requirement<Task, Resource, Time>(item, item->GetPeriod(), nullptr, 0));
        // Giving the requirement an id makes it count as stored, so its removal is reported.
        item->GetRequirements().Front()->SetId(9);
        year.taskRow->Insert(Date(2024, 3, 1), item);
        // Only the rows are destroyed here. The plan still lives, so its lists can be copied out
        // before the block ends.
        year.plan.GetActivitySchema().DeleteAll();
        items = year.plan.GetDeletedActivityIds();
        requirements = year.plan.GetDeletedActivityRequirementIds();
    }
    EXPECT_EQ(items, IdList{8});
    EXPECT_EQ(requirements, IdList{9});
}

TEST_F(PlanContent, ProjectActivityLinkKeepsThePreviousActivity)
{
    Project<Time> project(&year.plan, &year.plan.projects);
    ProjectActivity<Time> activity(&project);
    auto* item = year.AddActivity(Period(Date(2024, 3, 1), Date(2024, 3, 2)));
    // Releasing without a link is harmless and leaves no previous activity.
    item->ReleaseProjectActivity();
    EXPECT_EQ(item->GetPreviousProjectActivity(), nullptr);
    item->SetProjectActivity(&activity);
    // The activity files its items under their start.
    EXPECT_EQ(activity.PlanItemsRef().at(Date(2024, 3, 1)), item);
    item->ReleaseProjectActivity();
    EXPECT_TRUE(activity.PlanItemsRef().empty());
    EXPECT_EQ(item->GetPreviousProjectActivity(), &activity);
    // Linking again clears the previous activity, even when it is the same one.
    item->SetProjectActivity(&activity);
    EXPECT_EQ(item->GetPreviousProjectActivity(), nullptr);
    EXPECT_EQ(item->GetProjectActivity(), &activity);
    // The item outlives the local activity, so the link has to be cut before the function ends.
    item->ReleaseProjectActivity();
}

TEST_F(PlanContent, DutiesOverlappingAVacancyHaveAConflict)
{
    year.person->GetVacancies().Insert(1, new Vacance(1, Period(Date(2024, 5, 12), Date(2024, 5, 20))));
    // The duty ends on the day the vacancy starts, and touching is not a conflict. The second
    // vacancy begins on 11 May and overlaps the same days.
    EXPECT_EQ(year.AddDuty(Period(Date(2024, 5, 10), Date(2024, 5, 12)))->HasVacancyConflict(), 0);
    year.person->GetVacancies().Insert(2, new Vacance(2, Period(Date(2024, 5, 11), Date(2024, 5, 13))));
    PlanItem<Resource, Task, Time> overlapping(year.resourceRow, Period(Date(2024, 5, 10), Date(2024, 5, 12)),
                                               0);
    EXPECT_EQ(overlapping.HasVacancyConflict(), 1);
}

TEST(AppendMissing, AddsTheElementsOfBThatAHasNotInBsOrder)
{
    int x = 0, y = 0, z = 0;
    // The elements are compared as addresses: all three numbers are 0, yet they count as
    // different.
    std::vector<int*> a{&x}, b{&z, &x, &y}, c;
    AppendMissing(a, b, c);
    EXPECT_EQ(c, (std::vector<int*>{&z, &y}));
}

TEST_F(PlanContent, TheInvariantCheckerCatchesBrokenPairsAndGaps)
{
    auto* item = year.AddActivity(Period(Date(2024, 3, 1), Date(2024, 3, 5)));
    auto* duty = year.AddDuty(Period(Date(2024, 3, 1), Date(2024, 3, 5)));
    auto& requirement = *item->GetRequirements().Front();
    Pair(requirement, *duty->GetRequirements().Front(), Period(Date(2024, 3, 2), Date(2024, 3, 3)));
    auto* piece = requirement.GetAssignments().Find(Date(2024, 3, 2));
    auto* partner = piece->GetPartner();
    // Cuts the link on one side only, so the piece still names a partner that no longer names it
    // back.
    partner->SetPartner(nullptr);
    EXPECT_FALSE(PlanInvariants(year.plan));
    partner->SetPartner(piece);
    // Takes out the piece from 3 to 5 March, which leaves the end of the requirement uncovered. It
    // is put back below, so that the check after the test succeeds.
    auto gap = requirement.RemoveSegment(Date(2024, 3, 3));
    EXPECT_FALSE(PlanInvariants(year.plan));
    requirement.StoreSegment(gap.release()).release();
    EXPECT_TRUE(PlanInvariants(year.plan));
}
