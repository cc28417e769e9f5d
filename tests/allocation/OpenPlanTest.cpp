/*
 * Exercises duty generation and allocation on the actual plan, which is reached through global
 * accessors instead of being passed in by the test. SetUp opens that plan from a row and fills it
 * with one resource and one task, each with its own schema row; the tests then call a hook or
 * command and read the result back from the duty row or the activity's requirement. TearDown
 * closes the plan and clears both hooks, since they would otherwise stay set for the next test.
 * The last test needs that closing, because it starts from having no plan.
 */
#include "AllocationFixture.h"
#include "allocation/CreateAllocateCommand.h"
#include "allocation/DutyGenerationHooks.h"
#include "commands/structure/ResourceDutyGeneration.h"
#include "core/catalogues/WorkHourProfile.h"
#include "core/framework/Command.h"
#include "core/framework/UndoRegistry.h"
#include "core/plan/ActualPlan.h"
#include "core/plan/ActualPlanPtr.h"
#include "core/plan/PlanID.h"
#include "core/plan/PlanServiceHooks.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using namespace allocation_fixture;

// The open plan over the fortnight from Monday 2024-06-03 with one employee who works 08:00-16:00
// on weekdays and one task that needs the employee's competence.
class OpenPlan : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUndoDepth(20);
        InstallDutyGenerationHooks();
        // The range ends as Monday 2024-06-17 begins, so it holds 14 days and each weekday twice.
        row = std::make_unique<PlanID>(1, "Plan", Range<Time>(Date(2024, 6, 3), Date(2024, 6, 17)), 0,
                                       PlanID::UnchangedPeriod());
        GetActualPlanPtr().Open(*row);
        plan = GetActualPlan();
        ASSERT_NE(plan, nullptr);
        for (int day = 0; day < WorkHourProfile::DaysPerWeek; ++day) {
            WorkHourDay& hours = profile.GetDays()[static_cast<std::size_t>(day)];
            hours.period = Range<TimeSpan>(TimeSpan(0, 8, 0, 0), TimeSpan(0, 16, 0, 0));
            // Indexes 0 to 4 work and 5 and 6 are off; five working days, twice each, give the 10
            // duties the tests count.
            hours.off = day >= 5 ? 1 : 0;
        }
        // Person and team accept the same Qualification object, which gives the allocation a
        // competence to match on.
        person.GetRequirements().front()->GetAccepted() = {&competence};
        person.SetWorkHourProfile(&profile);
        auto& resources = plan->GetDutySchema().GetStructure();
        resource = new Resource(&resources, 1, 1, &person, row->period);
        resources.Append(resource);
        plan->GetDutySchema().Append(new DutyRow(&plan->GetDutySchema(), resource));
        team.GetRequirements().push_back(std::make_unique<ResourceRequirement>(11, "Competence"));
        team.GetRequirements().front()->GetAccepted() = {&competence};
        auto& tasks = plan->GetActivitySchema().GetStructure();
        task = new Task(&tasks, tasks, &team, row->period);
        tasks.Append(task);
        plan->GetActivitySchema().Append(new ActivityRow(&plan->GetActivitySchema(), task));
    }

    void TearDown() override
    {
        GetActualPlanPtr().Close();
        GetPlanServiceHooks().generateWorkWeek = nullptr;
        ResourceDutyGeneration() = nullptr;
    }

    DutyRow* Employee() { return plan->GetDutySchema().Front(); }

    Qualification competence{1, 1};
    WorkHourProfile profile{1, 1, "Office", 0};
    Person person{1, "Anna", "AN", 0};
    TaskType team{1, "Team", "TT", 0};
    std::unique_ptr<PlanID> row;
    ActualPlan* plan = nullptr;
    Resource* resource = nullptr;
    Task* task = nullptr;
};

TEST_F(OpenPlan, WorkWeekHookGeneratesTheProfileWeeks)
{
    GetPlanServiceHooks().generateWorkWeek(*plan, person, row->period);
    EXPECT_EQ(Employee()->Count(), 10u);
    EXPECT_TRUE(GetUndoRegistry().CanUndo(plan));
}

TEST_F(OpenPlan, AddedEmployeeGetsItsDutiesFromTheCommand)
{
    // The first call fetches the hook and the second runs it. It only builds the command: the row
    // stays empty until Do.
    std::unique_ptr<Command> generation(ResourceDutyGeneration()(resource));
    ASSERT_NE(generation, nullptr);
    EXPECT_TRUE(Employee()->IsEmpty());
    EXPECT_EQ(generation->Do(), 1);
    EXPECT_EQ(Employee()->Count(), 10u);
    generation->Undo();
    EXPECT_TRUE(Employee()->IsEmpty());
}

TEST_F(OpenPlan, EmployeeOutsideTheOpenPlanGetsNothing)
{
    // Person and period are those of the plan's own employee, but the resource hangs in a list
    // outside the plan, so no command comes back.
    Structure<Resource> elsewhere(nullptr, nullptr, &row->period);
    auto* stranger = new Resource(&elsewhere, 2, 1, &person, row->period);
    elsewhere.Append(stranger);
    EXPECT_EQ(ResourceDutyGeneration()(stranger), nullptr);
}

TEST_F(OpenPlan, AllocationOverTheOpenPlan)
{
    GetPlanServiceHooks().generateWorkWeek(*plan, person, row->period);
    ActivityRow* activities = plan->GetActivitySchema().Front();
    auto* activity = new Activity(activities, Span(5, 9, 12), task->GetTypeEntries());
    activities->Insert(activity->GetPeriod().From(), activity);
    CreateAllocateCommand();
    EXPECT_EQ(AssignedPerson(FirstRequirement(activity)), &person);
    // One undo step takes back the pairing while the activity itself stays.
    GetUndoRegistry().Undo(plan);
    EXPECT_EQ(AssignedPerson(FirstRequirement(activity)), nullptr);
}

TEST(OpenPlanAbsent, AllocationWithoutAPlanDoesNothing)
{
    ASSERT_EQ(GetActualPlan(), nullptr);
    CreateAllocateCommand();
}
} // namespace
