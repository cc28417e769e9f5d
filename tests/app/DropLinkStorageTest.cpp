/*
 * Checks that a link made by dropping one item on another survives a save. The test stores an
 * activity and a duty that overlap, links them with the drop command, saves again, reopens the
 * plan and compares both sides as text through Line.
 */
#include "MarkDirty.h"
#include "PlanDatabase.h"

#include "../core/ModelFixture.h"

#include "commands/assignments/DropAssignmentCommand.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "db/plan/PlanRegister.h"

#include <memory>
#include <string>

namespace
{
// "08-12 12-16*": the pieces of an item's first line, a star on a linked one whose partner lies
// on the other side over the same hours.
template <class Row, class Other> std::string Line(const PlanItem<Row, Other, Time>& item)
{
    std::string text;
    for (const auto& [start, piece] : item.GetRequirements().Front()->GetAssignments()) {
        if (!text.empty()) text += " ";
        text += std::to_string(piece->From().GetHour()) + "-" + std::to_string(piece->To().GetHour());
        // A star needs the same hours and a partner that points back to this piece; a link that
        // fails either test shows as a question mark.
        if (const auto* partner = piece->GetPartner())
            text +=
                partner->GetRange() == piece->GetRange() && partner->GetPartner() == piece.get() ? "*" : "?";
    }
    return text;
}

class DropLinkStorageTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        team = model_fixture::WorkTeam(1, 7).release();
        TaskTypeList->Insert(Row<TaskType>(7, 0), team);
        anna = new Person(5, "Anna", "AN", 0);
        PersonList->Insert(Row<Person>(5, 1), anna);
        row = std::make_unique<PlanID>(0, "March", Range<Time>(Date(2024, 3, 4), Date(2024, 3, 18)), 0,
                                       PlanID::UnchangedPeriod());
        ASSERT_EQ(InsertPlanRecord(*row), 0);
        // The plan is open but has no rows yet; the test adds them.
        OpenPlan(*row);
    }
    TaskType* team = nullptr;
    Person* anna = nullptr;
    std::unique_ptr<PlanID> row;
};
} // namespace

TEST_F(DropLinkStorageTest, ALinkMadeByADropIsStoredAndReopened)
{
    ActualPlan* plan = GetActualPlan();
    auto& tasks = plan->GetActivitySchema().GetStructure();
    tasks.Append(new Task(&tasks, tasks, team, row->period));
    auto& resources = plan->GetDutySchema().GetStructure();
    resources.Append(new Resource(&resources, anna, resources, row->period));
    plan->GetActivitySchema().CreateRows();
    plan->GetDutySchema().CreateRows();
    auto* project = new Project<Time>(plan, &plan->GetProjectList());
    plan->GetProjectList().Append(project);
    auto* activity = new ProjectActivity<Time>(project);
    project->AddActivity(activity);
    auto* taskRow = plan->GetActivitySchema().Front();
    const Range<Time> morning(Date(2024, 3, 5, 8), Date(2024, 3, 5, 16));
    auto* bar = new PlanItem<Task, Resource, Time>(taskRow, morning, team->GetRequirements());
    taskRow->Insert(morning.From(), bar);
    bar->SetProjectActivity(activity);
    auto* dutyRow = plan->GetDutySchema().Front();
    // Overlaps the activity of 8 to 16 from 12 to 16, the hours the link is to cover.
    const Range<Time> late(Date(2024, 3, 5, 12), Date(2024, 3, 5, 20));
    auto* duty = new PlanItem<Resource, Task, Time>(dutyRow, late, anna->GetRequirements());
    dutyRow->Insert(late.From(), duty);
    MarkEverything(*plan);
    // MarkEverything starts no chain at an activity, so this one is marked by itself.
    MarkChain(*activity);
    // Saved before the drop, so that the second save has just the link's changes to store.
    ASSERT_TRUE(SaveOpenPlan());

    // Neither item has been cut yet, so the first piece of each spans the whole item.
    DoCommand(new DropAssignmentCommand<Task, Resource, Time>(
        bar->GetRequirements().Front()->GetAssignments().begin()->second.get(),
        duty->GetRequirements().Front()->GetAssignments().begin()->second.get()));
    // Nothing is marked by hand this time: the command has to report the change itself.
    ASSERT_TRUE(IsPlanModified());
    ASSERT_TRUE(SaveOpenPlan());
    ClosePlan();
    OpenPlan(*row);

    plan = GetActualPlan();
    ASSERT_NE(nullptr, plan);
    const auto& bars = *plan->GetActivitySchema().Front();
    const auto& duties = *plan->GetDutySchema().Front();
    ASSERT_EQ(1u, bars.Count());
    ASSERT_EQ(1u, duties.Count());
    // The activity is cut at 12 and the duty at 16; both stay one item with two pieces.
    EXPECT_EQ("8-12 12-16*", Line(*bars.begin()->second));
    EXPECT_EQ("12-16* 16-20", Line(*duties.begin()->second));
}
