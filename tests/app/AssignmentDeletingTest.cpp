/*
 * Checks that deleting assignments by task, resource, column or whole plan removes the right links
 * and counts as one undo step. The fixture opens a stored plan with one task row and one employee
 * row. LinkOn puts a linked activity and duty on a day; Links and Steps then read the links left
 * and the commands done.
 */
#include "PlanDatabase.h"

#include "../core/ModelFixture.h"

#include "app/AssignmentDeleting.h"
#include "commands/composite/CompositeCommand.h"
#include "core/catalogues/CatalogueLists.h"
#include "core/framework/CommandStack.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "db/plan/PlanRegister.h"

#include <functional>
#include <memory>

namespace
{
using model_fixture::Pair;

// The open first half of 2024 with one task row and one employee row; the test links an
// activity to a duty on the days it chooses.
class AssignmentDeletingTest : public PlanDatabaseTest
{
protected:
    void SetUp() override
    {
        PlanDatabaseTest::SetUp();
        SetUndoDepth(20);
        team = model_fixture::WorkTeam(1, 7).release();
        TaskTypeList->Insert(Row<TaskType>(7, 0), team);
        anna = new Person(5, "Anna", "AN", 0);
        PersonList->Insert(Row<Person>(5, 1), anna);
        row = std::make_unique<PlanID>(0, "Half", Range<Time>(Date(2024, 1, 1), Date(2024, 7, 1)), 0,
                                       PlanID::UnchangedPeriod());
        ASSERT_EQ(InsertPlanRecord(*row), 0);
        OpenPlan(*row);
        plan = GetActualPlan();
        ASSERT_NE(plan, nullptr);
        auto& tasks = plan->GetActivitySchema().GetStructure();
        task = new Task(&tasks, tasks, team, row->period);
        tasks.Append(task);
        plan->GetActivitySchema().CreateRows();
        auto& resources = plan->GetDutySchema().GetStructure();
        resource = new Resource(&resources, anna, resources, row->period);
        resources.Append(resource);
        plan->GetDutySchema().CreateRows();
    }

    // An activity and a duty of 08:00 to 16:00 on the day, linked from 10:00 to 12:00.
    void LinkOn(const Time& day)
    {
        const Time from = day.Plus(TimeSpan(0, 8, 0, 0));
        const Time to = day.Plus(TimeSpan(0, 16, 0, 0));
        auto* activityRow = plan->GetActivitySchema().Front();
        auto* bar =
            new PlanItem<Task, Resource, Time>(activityRow, Range<Time>(from, to), task->GetTypeEntries());
        activityRow->Insert(from, bar);
        auto* dutyRow = plan->GetDutySchema().Front();
        auto* duty =
            new PlanItem<Resource, Task, Time>(dutyRow, Range<Time>(from, to), anna->GetRequirements());
        dutyRow->Insert(from, duty);
        // The link covers the middle of both items, so each call adds one linked piece: four calls
        // make Links() return 4.
        Pair(*bar->GetRequirements().At(0), *duty->GetRequirements().At(0),
             Range<Time>(day.Plus(TimeSpan(0, 10, 0, 0)), day.Plus(TimeSpan(0, 12, 0, 0))));
    }
    // The linked pieces on the duty side.
    int Links()
    {
        // Counts on one side, because a link has a piece on the activity and one on the duty and
        // would otherwise count twice.
        int count = 0;
        for (const auto& entry : *plan->GetDutySchema().Front())
            for (const auto& piece : entry.second->GetRequirements().At(0)->GetAssignments())
                count += piece.second->GetPartner() ? 1 : 0;
        return count;
    }
    std::size_t Steps() { return GetUndoRegistry().Lookup(plan)->DoneCount(); }

    TaskType* team = nullptr;
    Person* anna = nullptr;
    std::unique_ptr<PlanID> row;
    ActualPlan* plan = nullptr;
    Task* task = nullptr;
    Resource* resource = nullptr;
};

TEST_F(AssignmentDeletingTest, AColumnIsOneStepWithAChildPerDayOfItsPeriod)
{
    struct Case {
        int days;
        int hour; // of the period's start: the days count from its midnight
    };
    // The last case runs from 09:00 on 1 January to 09:00 on 2 January: it touches two dates but
    // counts as one day.
    for (const Case c : {Case{1, 0}, Case{7, 0}, Case{28, 0}, Case{91, 0}, Case{1, 9}}) {
        SCOPED_TRACE(c.days);
        const Time from = Date(2024, 1, 1, c.hour);
        // With 91 days the day argument is 92, which Time has to carry over: day 92 of January
        // 2024 is 1 April. The command is built and counted but not run.
        const std::unique_ptr<CompositeCommand> command(
            MakeDeleteColumnAssignmentsCommand(*plan, Range<Time>(from, Date(2024, 1, 1 + c.days, c.hour))));
        EXPECT_EQ(command->Count(), static_cast<std::size_t>(c.days));
    }
}

TEST_F(AssignmentDeletingTest, AQuarterColumnTakesItsFirstAndLastDayAndUndoesInOneStep)
{
    // 2024-01-01 plus 91 days is 2024-04-01.
    for (const Time& day : {Date(2024, 1, 1), Date(2024, 2, 15), Date(2024, 3, 31), Date(2024, 4, 1)})
        LinkOn(day);
    ASSERT_EQ(Links(), 4);
    RunDeleteColumnAssignments(plan, Range<Time>(Date(2024, 1, 1), Date(2024, 4, 1)));
    // The period's end is exclusive: the links of 1 January, 15 February and 31 March go, the one
    // of 1 April stays.
    EXPECT_EQ(Links(), 1);
    EXPECT_EQ(Steps(), 1u);
    GetUndoRegistry().Undo(plan);
    EXPECT_EQ(Links(), 4);
    // One undo has used up the history, so the 91 child commands did not enter it one by one.
    EXPECT_FALSE(GetUndoRegistry().CanUndo(plan));
}

TEST_F(AssignmentDeletingTest, EachRowLauncherFreesItsSideAndIsOneStep)
{
    struct Case {
        const char* name;
        std::function<void()> launch;
    };
    // Both links belong to the one task and the one employee, so each of the three launchers has
    // to bring the count to 0.
    const Case cases[] = {
        {"task", [this] { RunDeleteTaskAssignments(plan, task); }},
        {"resource", [this] { RunDeleteResourceAssignments(plan, resource); }},
        {"all", [this] { RunDeleteAllAssignments(plan); }},
    };
    LinkOn(Date(2024, 3, 4));
    LinkOn(Date(2024, 3, 5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.launch();
        EXPECT_EQ(Links(), 0);
        EXPECT_EQ(Steps(), 1u);
        // Takes the step off the done list and restores both links, so the next case starts from
        // the same state and again expects 1 step.
        GetUndoRegistry().Undo(plan);
        EXPECT_EQ(Links(), 2);
    }
}

TEST_F(AssignmentDeletingTest, WithoutAPlanNothingRuns)
{
    // The plan stays open and the link lies inside the column period used below, so a launcher
    // that turned to the open plan in place of the null one would change the count.
    LinkOn(Date(2024, 3, 4));
    RunDeleteTaskAssignments(nullptr, task);
    RunDeleteResourceAssignments(nullptr, resource);
    RunDeleteTemplateTaskAssignments(nullptr, task);
    RunDeleteTemplateResourceAssignments(nullptr, resource);
    RunDeleteColumnAssignments(nullptr, Range<Time>(Date(2024, 3, 4), Date(2024, 3, 5)));
    RunDeleteAllAssignments(nullptr);
    EXPECT_EQ(Links(), 1);
    EXPECT_EQ(Steps(), 0u);
}
} // namespace
